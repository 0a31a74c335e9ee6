#pragma once

#include <functional>
#include <optional>
#include <string>

namespace game {

// The game's side of the social network's SDK: initialisation, login with the read
// permissions, logout, the access token, the friends count and the profile picture address.
class FacebookHelper {
 public:
  // Starts the SDK's initialisation once.
  static void Initialize();
  static bool IsInitialized();
  static bool IsLogged();
  static std::optional<std::string> CurrentAccessToken();
  // Nothing before the SDK is initialised; a cancelled login only logs.
  static void Login(std::function<void(const std::string& token)> onFBLogged);
  // False before the SDK is initialised.
  static bool Logout();
  // The number of friends on the first page; nothing when the fetch failed.
  static void FetchFriendsList(std::function<void(int count)> onCount);

  // The graph address; the boot points it at the backend's social stand-in.
  static void SetGraphBaseAddress(std::string address) { GraphBase() = std::move(address); }
  // The large profile picture of a social id, the id escaped for the address.
  static std::string GetProfilePictureUrl(const std::string& socialId);

 private:
  static std::string& GraphBase();
};

}  // namespace game
