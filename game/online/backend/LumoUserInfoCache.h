#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "game/core/Singleton.h"
#include "game/online/backend/LumoUser.h"

namespace game {

// The current backend user, kept on the device as JSON and replaced by the user of each
// sign-in and bind reply. Main thread only.
class LumoUserInfoCache : public Singleton<LumoUserInfoCache> {
 public:
  LumoUserInfoCache();
  static constexpr const char* LOCAL_SAVED_USER_INFO_KEY = "unity_local_user_info";
  using Observers = engine::Event<>;


  const LumoUser& CurrentUser() const { return currentUser; }
  // Some calls change the cached record before the reply (the profile update).
  LumoUser& CurrentUser() { return currentUser; }

  // Ignored without a user id; otherwise replaces and saves the user and tells the observers.
  void ReloadUser(const std::optional<LumoUser>& newUser);
  // Takes only the coin balance; nothing is saved.
  void UpdateCoinsInfo(const std::optional<LumoUser>& user);
  void DeleteUserFromDevice();
  std::string setUser(const std::string& json);
  std::string userCardClaimed(const std::string& json);

  Observers::Token AddUserFirstLoadedObserver(Observers::Handler handler) { return userFirstLoadedObservers.Add(std::move(handler)); }
  void RemoveUserFirstLoadedObserver(Observers::Token token) { userFirstLoadedObservers.Remove(token); }
  Observers::Token AddUserReLoadedObservers(Observers::Handler handler) { return userReLoadedObservers.Add(std::move(handler)); }
  void RemoveUserReLoadedObservers(Observers::Token token) { userReLoadedObservers.Remove(token); }
  Observers::Token AddCoinsChangedObserver(Observers::Handler handler) { return coinsChangedObservers.Add(std::move(handler)); }
  void RemoveCoinsChangedObserver(Observers::Token token) { coinsChangedObservers.Remove(token); }
  Observers::Token AddUserClaimCardObservers(Observers::Handler handler) { return userClaimCardObservers.Add(std::move(handler)); }
  void RemoveUserClaimCardObservers(Observers::Token token) { userClaimCardObservers.Remove(token); }

 private:
  static LumoUser findLocalUser();
  std::optional<LumoUser> Parse(const std::string& json) const;

  Observers userFirstLoadedObservers;
  Observers userReLoadedObservers;
  Observers coinsChangedObservers;
  Observers userClaimCardObservers;
  LumoUser currentUser;
};

}  // namespace game
