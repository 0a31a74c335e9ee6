#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The social network's login SDK: initialisation, login with read permissions, the access
// token, logout and the friends list. Completions arrive later on the main thread.
class SocialLogin {
 public:
  struct Friend {
    std::string id;
    std::string name;
  };

  virtual ~SocialLogin() = default;
  virtual bool IsInitialized() const = 0;
  virtual void Initialize(std::function<void()> onInitialized) = 0;
  virtual bool IsLoggedIn() const = 0;
  // onDone(true) once logged in; false when the player cancelled or the login failed.
  virtual void LogIn(const std::vector<std::string>& readPermissions, std::function<void(bool loggedIn)> onDone) = 0;
  virtual void LogOut() = 0;
  // Absent while logged out.
  virtual std::optional<std::string> CurrentAccessToken() const = 0;
  // The first page of the logged-in account's friends; an error text instead when it failed.
  virtual void FetchFriends(std::function<void(const std::vector<Friend>& friends, const std::string& error)> onDone) = 0;

  // The game's SDK: the stand-in.
  static SocialLogin& Instance();
};

}  // namespace platform
