/*
 * Keeps the signed-in user in memory and in the key-value store, and tells observers what changed.
 * Start-up and deletion both build the user with findLocalUser; replies go through ReloadUser,
 * which saves them. UpdateCoinsInfo is the short path for a balance alone.
 */
#include "game/online/backend/LumoUserInfoCache.h"


#include "engine/core/Log.h"
#include "engine/json/JsonRecord.h"
#include "engine/storage/KeyValueStore.h"
#include "game/online/backend/LumoDeviceCommonInfoFetcher.h"

namespace game {
LumoUserInfoCache::LumoUserInfoCache() : currentUser(findLocalUser()) {}

LumoUser LumoUserInfoCache::findLocalUser() {
  const std::string saved = engine::KeyValueStore::Default().GetString(LOCAL_SAVED_USER_INFO_KEY);
  LumoUser user;
  // No saved text is the normal first start, so only unreadable text is logged.
  if (!saved.empty() && !engine::json::FromText(saved, user)) {
    engine::Log::Warning("deserilize local user info exception: the saved text is not a user record");
    // A failed parse may have filled some members, so the record starts over.
    user = LumoUser{};
  }
  if (!user.name) {
    user.name = LumoDeviceCommonInfoFetcher::DeviceSavedUserName();
  }
  // Taken from the device on each load, so it overrides the saved country.
  user.country_code = LumoDeviceCommonInfoFetcher::CountryCode();
  return user;
}

void LumoUserInfoCache::ReloadUser(const std::optional<LumoUser>& newUser) {
  if (!newUser || !newUser->user_id) {
    return;
  }
  // Both old values must be read before the assignment below overwrites them.
  const bool hadId = currentUser.user_id.has_value();
  const std::int32_t previousCoins = currentUser.coins;
  currentUser = *newUser;
  engine::KeyValueStore::Default().SetString(LOCAL_SAVED_USER_INFO_KEY, engine::json::ToText(currentUser));
  // Going from no id to an id runs the first-load observers ahead of the reload ones. With an id
  // already held and coins going from 100 to 120, only the reload and coin observers run.
  if (!hadId) {
    userFirstLoadedObservers.Invoke();
  }
  userReLoadedObservers.Invoke();
  if (currentUser.coins != previousCoins) {
    coinsChangedObservers.Invoke();
  }
}

void LumoUserInfoCache::UpdateCoinsInfo(const std::optional<LumoUser>& user) {
  if (!user || user->coins == currentUser.coins) {
    return;
  }
  currentUser.coins = user->coins;
  coinsChangedObservers.Invoke();
}

void LumoUserInfoCache::DeleteUserFromDevice() {
  auto& store = engine::KeyValueStore::Default();
  store.Delete(LOCAL_SAVED_USER_INFO_KEY);
  store.Flush();
  LumoDeviceCommonInfoFetcher::DeleteUserFromDevice();
  // The rebuilt user has no id, so the next sign-in counts as a first load again. No observer is
  // told of the deletion.
  currentUser = findLocalUser();
}

std::optional<LumoUser> LumoUserInfoCache::Parse(const std::string& json) const {
  LumoUser user;
  if (!engine::json::FromText(json, user)) {
    engine::Log::Warning("deserilize user info exception: not a user record");
    return std::nullopt;
  }
  return user;
}

std::string LumoUserInfoCache::setUser(const std::string& json) {
  engine::Log::Info("Did Set User " + json);
  // Unreadable text parses to nullopt, which ReloadUser ignores; the result is "complete" either
  // way.
  ReloadUser(Parse(json));
  return "complete";
}

std::string LumoUserInfoCache::userCardClaimed(const std::string& json) {
  engine::Log::Info("Did Claim card, User " + json);
  ReloadUser(Parse(json));
  // Runs after the reload so observers see the new user, and also when the reload was ignored.
  userClaimCardObservers.Invoke();
  return "complete";
}

}  // namespace game
