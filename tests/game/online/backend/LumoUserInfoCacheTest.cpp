/*
 * Follows the cached user through its life: created from the device, replaced by a reload, saved
 * in the key-value store, restored by a new cache and deleted. A last test covers the channel
 * group of the device info fetcher. Each test needs its BackendTestSetup before the first
 * Instance() call, because the cache takes the device's values and the saved text when it starts.
 * Observers report changes, and the tests record or count their calls.
 */
#include "game/online/backend/LumoUserInfoCache.h"

#include <gtest/gtest.h>

#include "engine/crypto/Md5.h"
#include "engine/storage/KeyValueStore.h"
#include "game/core/SingletonRegistry.h"
#include "game/online/backend/LumoDeviceCommonInfoFetcher.h"
#include "tests/game/online/backend/BackendTestSetup.h"

namespace {

using game::LumoUser;
using game::LumoUserInfoCache;

// Builds a user with only an id and coins set. The id may be absent, because a reload must ignore
// such a user.
LumoUser UserWith(std::optional<std::string> id, int coins) {
  LumoUser user;
  user.user_id = std::move(id);
  user.coins = coins;
  return user;
}

TEST(LumoUserInfoCache, FirstLaunchTakesNameAndCountryFromTheDevice) {
  tests::BackendTestSetup setup;
  const auto& user = LumoUserInfoCache::Instance().CurrentUser();
  EXPECT_FALSE(user.user_id);
  EXPECT_EQ(user.name, "Player");
  EXPECT_EQ(user.country_code, "DE");
}

TEST(LumoUserInfoCache, ReloadSavesAndRaisesObserversInOrder) {
  tests::BackendTestSetup setup;
  auto& cache = LumoUserInfoCache::Instance();
  std::vector<std::string> raised;
  // All three observers append to one list, so it shows which of them ran and also in what order.
  cache.AddUserFirstLoadedObserver([&] { raised.push_back("first"); });
  cache.AddUserReLoadedObservers([&] { raised.push_back("reloaded"); });
  cache.AddCoinsChangedObserver([&] { raised.push_back("coins"); });

  cache.ReloadUser(UserWith(std::nullopt, 9));  // no id: ignored
  cache.ReloadUser(std::nullopt);
  EXPECT_TRUE(raised.empty());
  // The first accepted user raises everything, since the coins also move to 5.
  cache.ReloadUser(UserWith("u1", 5));
  EXPECT_EQ(raised, (std::vector<std::string>{"first", "reloaded", "coins"}));
  raised.clear();
  // The same user again: it is no longer the first and the coins are still 5, so only the reload
  // itself is reported.
  cache.ReloadUser(UserWith("u1", 5));
  EXPECT_EQ(raised, (std::vector<std::string>{"reloaded"}));

  // A new cache reads the saved user back, with the device's country.
  game::SingletonRegistry::ResetAllForTests();
  // The earlier reference belonged to the cache that the reset discarded, so the instance has to
  // be fetched again.
  const auto& restored = LumoUserInfoCache::Instance().CurrentUser();
  EXPECT_EQ(restored.user_id, "u1");
  EXPECT_EQ(restored.coins, 5);
  EXPECT_EQ(restored.country_code, "DE");
}

TEST(LumoUserInfoCache, UpdateCoinsTouchesOnlyCoinsAndOnlyOnChange) {
  tests::BackendTestSetup setup;
  auto& cache = LumoUserInfoCache::Instance();
  cache.ReloadUser(UserWith("u1", 5));
  int raised = 0;
  // Added after the reload, so the change to 5 coins made there is not counted.
  cache.AddCoinsChangedObserver([&] { ++raised; });
  cache.UpdateCoinsInfo(UserWith("other", 5));
  cache.UpdateCoinsInfo(std::nullopt);
  EXPECT_EQ(raised, 0);
  // 5 to 8 is a real change and raises once, whereas the update with 5 above raised nothing. The
  // id of the passed user is ignored.
  cache.UpdateCoinsInfo(UserWith("other", 8));
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(cache.CurrentUser().coins, 8);
  EXPECT_EQ(cache.CurrentUser().user_id, "u1");
}

TEST(LumoUserInfoCache, BrokenSavedTextGivesAFreshUserAndDeleteForgetsIt) {
  tests::BackendTestSetup setup;
  // Stored before the cache first exists, so that its start meets the broken text.
  engine::KeyValueStore::Default().SetString(LumoUserInfoCache::LOCAL_SAVED_USER_INFO_KEY, "{not json");
  EXPECT_FALSE(LumoUserInfoCache::Instance().CurrentUser().user_id);
  EXPECT_EQ(LumoUserInfoCache::Instance().CurrentUser().name, "Player");
  LumoUserInfoCache::Instance().ReloadUser(UserWith("u2", 0));
  LumoUserInfoCache::Instance().DeleteUserFromDevice();
  EXPECT_FALSE(LumoUserInfoCache::Instance().CurrentUser().user_id);
  // The user was asked for after the deletion, so this also shows that reading a fresh user does
  // not save it.
  EXPECT_FALSE(engine::KeyValueStore::Default().Has(LumoUserInfoCache::LOCAL_SAVED_USER_INFO_KEY));
}

TEST(LumoDeviceCommonInfoFetcher, ChannelGroupComesFromTheDeviceIdDigestAndSticks) {
  // Ids are searched for digests ending in fff (n = 4095) and 000 (n = 0).
  struct Case {
    std::string suffix;
    std::string group;
  };
  // The last three hex digits give a number from 0 to 4095, and the two cases take the ends of
  // that range: the highest falls in group_4, the lowest in group_1.
  for (const Case& c : {Case{"fff", "group_4"}, Case{"000", "group_1"}}) {
    tests::BackendTestSetup setup;
    // Tries dev0, dev1 and so on until a digest ends as wanted. About one id in 4096 fits, so the
    // search takes some thousands of cheap steps.
    for (int i = 0;; ++i) {
      setup.device->deviceId = "dev" + std::to_string(i);
      const std::string hex = engine::Md5::Hex(setup.device->deviceId);
      if (hex.compare(hex.size() - 3, 3, c.suffix) == 0) {
        break;
      }
    }
    EXPECT_EQ(game::LumoDeviceCommonInfoFetcher::UmengChannelString(), c.group);
    // A new device id no longer matters once the group has been asked for; only setting it
    // explicitly replaces it.
    setup.device->deviceId = "changed";
    EXPECT_EQ(game::LumoDeviceCommonInfoFetcher::UmengChannelString(), c.group);
    game::LumoDeviceCommonInfoFetcher::SetUmengChannelString("group_2");
    EXPECT_EQ(game::LumoDeviceCommonInfoFetcher::UmengChannelString(), "group_2");
  }
}

}  // namespace
