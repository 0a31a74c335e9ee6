/*
 * Checks that the config built on a UserData keeps DataManager's season in step with that user.
 * SetUp resets the singletons, loads the main and first event bundles, initializes DataManager and
 * then publishes the config as current. The tests change season or town on the user alone and read
 * the effect back through DataManager, the config and the user's cash.
 */
#include "game/player/DataManagerPlayerConfig.h"

#include <gtest/gtest.h>

#include "game/core/DataManager.h"
#include "game/core/EventAssetService.h"
#include "game/core/SingletonRegistry.h"
#include "game/player/UserData.h"

namespace game {
namespace {

class DataManagerPlayerConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SingletonRegistry::ResetAllForTests();
    EventAssetService& assets = EventAssetService::Instance();
    // The lambda captures the fixture and asks for the town at call time, giving 1 for the
    // time-limited event and 0 otherwise. TearDown resets the singletons while user is still
    // alive.
    assets.SetContentThemeProvider([this] { return user.ContentMode() == UserData::Content::TimeLimitedEvent ? 1 : 0; });
    assets.LoadBundleSync("main");
    assets.LoadBundleSync("event_1");
    ASSERT_EQ(DataManager::Instance().Initialize(), std::nullopt);
    IPlayerConfig::SetCurrent(&config);
  }
  void TearDown() override {
    IPlayerConfig::SetCurrent(nullptr);
    SingletonRegistry::ResetAllForTests();
  }

  UserData user;
  // Built from user, so it has to be declared after it.
  DataManagerPlayerConfig config{user};
};

TEST_F(DataManagerPlayerConfigTest, SeasonMoveLoadsTheNewSeasonAndItsStartingCash) {
  config.LoadSeasonData();
  EXPECT_EQ(DataManager::Instance().SeasonConfig()->ID, 1);
  user.ResetOnAscension(3);
  EXPECT_EQ(DataManager::Instance().SeasonConfig()->ID, 3);
  EXPECT_DOUBLE_EQ(user.Cash(), DataManager::Instance().SeasonConfig()->StartingCash());
  EXPECT_EQ(config.LastSeasonIndex(), 6);
}

TEST_F(DataManagerPlayerConfigTest, TownSwitchReloadsTheTownInPlay) {
  user.SetContentMode(UserData::Content::TimeLimitedEvent);
  EXPECT_EQ(DataManager::Instance().SeasonConfig()->DisplayName(), "Donut Town");
  EXPECT_EQ(config.LastSeasonIndex(), 1);
  EXPECT_DOUBLE_EQ(user.Cash(), config.StartingCash());  // the event town's first start
  EXPECT_NE(DataManager::Instance().EventRewardBusinessConfigs(), nullptr);
  user.SetContentMode(UserData::Content::Permanent);
  EXPECT_EQ(DataManager::Instance().SeasonConfig()->ID, 1);
  EXPECT_EQ(config.LastSeasonIndex(), 6);
}

}  // namespace
}  // namespace game
