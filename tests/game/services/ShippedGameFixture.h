#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/core/DataManager.h"
#include "game/player/DataManagerPlayerConfig.h"
#include "game/core/EventAssetService.h"
#include "game/economy/DataManagerEconomyConfig.h"
#include "game/player/IPlayerConfig.h"
#include "game/player/UserData.h"
#include "game/services/GoalService.h"
#include "tests/game/economy/EconomyFixture.h"

namespace game::testing {

// The economy fixture over the shipped content: the "main" bundle and season 1 of the main town
// loaded into DataManager, the businesses and characters started from a fresh player. The goals
// are left to the test, but for a restart, which starts them as the game does.
class ShippedGameFixture : public EconomyFixture {
 protected:
  void SetUp() override {
    EconomyFixture::SetUp();
    StartShippedGame();
  }
  // The game closed and started again: the player data written and read back, every service
  // made anew over it, and the goals started.
  void Restart() {
    const std::string text = UserData::Schema().ToText(*user);
    RestartFrom(text);
  }
  void RestartFrom(const std::string& saveText) {
    IPlayerConfig::SetCurrent(nullptr);
    ResetServices();
    UserData::Services() = PlayerServiceHooks{};
    user = std::make_shared<UserData>();
    std::string error;
    ASSERT_TRUE(UserData::Schema().FromText(saveText, *user, error)) << error;
    EconomyContext::Current().userData = user.get();
    StartShippedGame();
    GoalService::Instance().Initialize();
  }
  void TearDown() override {
    IPlayerConfig::SetCurrent(nullptr);
    EconomyFixture::TearDown();
  }

  std::unique_ptr<DataManagerEconomyConfig> economyConfig;
  std::unique_ptr<DataManagerPlayerConfig> playerConfig;

 private:
  void StartShippedGame() {
    EventAssetService::Instance().SetContentThemeProvider([this] { return user->CurrentContentTheme(); });
    EventAssetService::Instance().LoadBundleSync("main");
    DataManager& data = DataManager::Instance();
    ASSERT_EQ(data.Initialize(), std::nullopt);
    ASSERT_EQ(data.LoadSeasonData(false, user->PermanentUserData()->ActiveSeasonIndex()), std::nullopt);
    economyConfig = std::make_unique<DataManagerEconomyConfig>(data);
    EconomyContext::Current().config = economyConfig.get();
    playerConfig = std::make_unique<DataManagerPlayerConfig>(*user);
    IPlayerConfig::SetCurrent(playerConfig.get());
    Start();
  }
};

}  // namespace game::testing
