#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

#include "engine/json/JsonRecord.h"
#include "engine/storage/KeyValueStore.h"
#include "game/online/backend/LumoConfigCache.h"
#include "game/online/purchase/IAPHelper.h"
#include "game/player/DataStore.h"
#include "game/player/PrefsHelper.h"
#include "game/services/bonus/DoubleCashService.h"
#include "game/services/bonus/FreeBonusService.h"
#include "game/services/deal/SpecialDealService.h"
#include "game/services/shop/ShopService.h"
#include "game/services/trade/TradeService.h"
#include "platform/purchase/StoreStandIn.h"
#include "tests/game/services/ShippedGameFixture.h"

namespace game::testing {

// The shipped game with the devserver's remote configuration, the timed services started in
// their order of the start-up, device values in a file of the test's own, and the store
// stand-in. Restarts go through the save text of the save file.
class TimedServicesFixture : public ShippedGameFixture {
 protected:
  void SetUp() override {
    ShippedGameFixture::SetUp();
    prefsFile = std::filesystem::temp_directory_path() /
                ("timed-services-" + std::to_string(::getpid()) + "-" + std::to_string(++Counter()) + ".json");
    std::filesystem::remove(prefsFile);
    prefs = std::make_unique<engine::KeyValueStore>(prefsFile);
    PrefsHelper::Instance().SetStore(prefs.get());
    platform::StoreStandIn::Instance().Reset();
    DataStore::Instance().Configure(nullptr);
    ASSERT_TRUE(LoadDevServerRemoteConfig(remote));
    LumoConfigCache::Instance().ReloadConfig(remote);
    // Midday, away from the date line of the day rules.
    MoveDevice(TimeSpan::FromHours(12));
    Run(FrameStep);
    GoalService::Instance().Initialize();
  }
  void TearDown() override {
    platform::StoreStandIn::Instance().Reset();
    PrefsHelper::Instance().SetStore(nullptr);
    prefs.reset();
    std::filesystem::remove(prefsFile);
    LumoConfigCache::Instance().ReloadConfig(LumoRemoteConfig{});
    ShippedGameFixture::TearDown();
  }

  static bool LoadDevServerRemoteConfig(LumoRemoteConfig& config) {
    std::ifstream file(std::string(TYCOON_SOURCE_DIR) + "/tools/devserver/remote_config.json");
    std::stringstream text;
    text << file.rdbuf();
    return engine::json::FromText(text.str(), config);
  }
  // The remote configuration changed by the test.
  void ApplyRemote() { LumoConfigCache::Instance().ReloadConfig(remote); }

  // The start-up order of the timed services.
  static void StartTimedServices() {
    FreeBonusService::Instance().Initialize();
    SpecialDealService::Instance().Initialize();
    DoubleCashService::Instance().Initialize();
    TradeService::Instance().Initialize();
    ShopService::Instance().Initialize();
  }
  // The store registers the remote configuration's products; answered in the next frame.
  void StartStore() {
    std::vector<IAPHelper::IapItem> items;
    for (const std::string& id : remote.iap_config->consumable_product_id_list) {
      items.push_back({id, platform::StoreProductType::Consumable});
    }
    IAPHelper::Instance().InitializeIap(items, nullptr);
    Run(FrameStep);
  }

  // The game closed and started again, the save written and read back as the save file holds it.
  void RestartThroughTheSave(TimeSpan closedFor = TimeSpan::Zero()) {
    const std::optional<std::string> saveText = DataStore::Instance().ToSaveText(*user);
    ASSERT_TRUE(saveText);
    ActionException error;
    const std::shared_ptr<UserData> back = DataStore::Instance().FromSaveText(*saveText, error);
    ASSERT_NE(back, nullptr) << error.Message;
    MoveDevice(closedFor);
    Run(FrameStep);  // the clock samples the device
    RestartFrom(UserData::Schema().ToText(*back));
    // A new start signs in again and brings the remote configuration.
    ApplyRemote();
    StartTimedServices();
  }

  void EnterEventTown() {
    UserData::Services().themeOfRecentlyEngagedEvent = [] { return 1; };
    EventAssetService::Instance().LoadBundleSync("event_1");
    user->SetContentMode(UserData::Content::TimeLimitedEvent);
  }
  void EnterMainTown() {
    EventAssetService::Instance().LoadBundleSync("main");
    user->SetContentMode(UserData::Content::Permanent);
  }

  LumoRemoteConfig remote;
  std::filesystem::path prefsFile;
  std::unique_ptr<engine::KeyValueStore> prefs;

 private:
  static int& Counter() {
    static int counter = 0;
    return counter;
  }
};

}  // namespace game::testing
