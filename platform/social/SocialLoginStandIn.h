#pragma once

#include <deque>

#include "platform/StandInJournal.h"
#include "platform/social/SocialLogin.h"

namespace platform {

// Logs in as a scripted social account: a test (or the "social_login.json" setting in the data
// folder: {"accept": true, "social_id": "...", "token_secret": "...", "friends": [...]}) says
// whether the player accepts. The token is "<id>.<md5(id:secret)>", which the devserver checks.
// Completions run at the next Pump (each frame). Records every call to "social_login_log.txt".
class SocialLoginStandIn : public SocialLogin {
 public:
  static SocialLoginStandIn& Instance();

  bool IsInitialized() const override { return initialized_; }
  void Initialize(std::function<void()> onInitialized) override;
  bool IsLoggedIn() const override { return loggedIn_; }
  void LogIn(const std::vector<std::string>& readPermissions, std::function<void(bool loggedIn)> onDone) override;
  void LogOut() override;
  std::optional<std::string> CurrentAccessToken() const override;
  void FetchFriends(std::function<void(const std::vector<Friend>& friends, const std::string& error)> onDone) override;

  // Runs the completions due; the engine's frame calls it.
  void Pump();

  // The script: the account, whether the login is accepted, the friends and a friends failure.
  void SetAccount(std::string socialId, std::string tokenSecret);
  void SetAcceptsLogin(bool accepts) { acceptsLogin_ = accepts; }
  void SetFriends(std::vector<Friend> friends) { friends_ = std::move(friends); }
  void SetFriendsError(std::string error) { friendsError_ = std::move(error); }
  // Reads the setting file when there is one (Initialize does); false when it is there but broken.
  bool LoadSettings();
  void Reset();
  StandInJournal& Journal() { return journal_; }

 private:
  bool initialized_ = false;
  bool loggedIn_ = false;
  bool acceptsLogin_ = true;
  std::string socialId_ = "10001";
  std::string tokenSecret_ = "dev-social-secret";
  std::vector<Friend> friends_;
  std::string friendsError_;
  std::deque<std::function<void()>> due_;
  StandInJournal journal_{"social_login_log.txt"};
};

}  // namespace platform
