#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "game/core/DataManager.h"
#include "game/core/DataManagerPlayerConfig.h"
#include "game/core/EventAssetService.h"
#include "game/economy/DataManagerEconomyConfig.h"
#include "game/player/IPlayerConfig.h"
#include "game/player/UserData.h"
#include "tests/game/economy/EconomyFixture.h"

namespace game::testing {

// The economy fixture over the shipped content: the "main" bundle and season 1 of the main town
// loaded into DataManager, the businesses and characters started from a fresh player.
class ShippedGameFixture : public EconomyFixture {
 protected:
  void SetUp() override {
    EconomyFixture::SetUp();
    EventAssetService::Instance().SetContentThemeProvider([this] { return user->CurrentContentTheme(); });
    EventAssetService::Instance().LoadBundleSync("main");
    DataManager& data = DataManager::Instance();
    ASSERT_EQ(data.Initialize(), std::nullopt);
    ASSERT_EQ(data.LoadSeasonData(false, 1), std::nullopt);
    economyConfig = std::make_unique<DataManagerEconomyConfig>(data);
    EconomyContext::Current().config = economyConfig.get();
    playerConfig = std::make_unique<DataManagerPlayerConfig>(*user);
    IPlayerConfig::SetCurrent(playerConfig.get());
    Start();
  }
  void TearDown() override {
    IPlayerConfig::SetCurrent(nullptr);
    EconomyFixture::TearDown();
  }

  std::unique_ptr<DataManagerEconomyConfig> economyConfig;
  std::unique_ptr<DataManagerPlayerConfig> playerConfig;
};

}  // namespace game::testing
