/*
 * Puts the process-wide state behind the backend client into a known condition for each test and
 * clears part of it afterwards. The constructor redirects storage, installs the device, resets the
 * singletons and then applies API and HTTP settings, so that these reach the instances the test
 * will use. PumpUntil then advances the HTTP clients on the calling thread until the test's
 * condition holds.
 */
#pragma once

// Shared set-up of the backend client tests: a fresh data folder, clean caches, a scripted
// device and the client's base settings pointed at a loopback domain.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/net/HttpClient.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/KeyValueStore.h"
#include "game/core/SingletonRegistry.h"
#include "game/online/backend/IDeviceCommonInfo.h"
#include "game/online/backend/LumoAPIBaseHelper.h"
#include "game/online/backend/LumoCardsDataCache.h"
#include "game/online/backend/LumoConfigCache.h"
#include "game/online/backend/LumoDeviceCommonInfoFetcher.h"
#include "game/online/backend/LumoUserInfoCache.h"
#include "game/online/backend/NetworkConst.h"
#include "game/online/backend/NetworkManager.h"
#include "tests/engine/storage/TempFolder.h"

namespace tests {

// Gives fixed answers; only the device id and user name can be changed, to play another device or
// player.
class FakeDevice : public game::IDeviceCommonInfo {
 public:
  std::string deviceId = "device-1";
  std::string userName = "Player";
  // Answers inside the call and reports false, so a caller must cope with the handler running
  // before StartFetch returns.
  void StartFetch(game::LumoDeviceFetchResult handler) override { handler(false); }
  std::string CountryCode() override { return "DE"; }
  std::int32_t TimeZone() override { return 1; }
  std::string DeviceId() override { return deviceId; }
  std::string AdvertiseId() override { return ""; }
  // Follows deviceId, so changing that one field keeps both ids equal.
  std::string OriginalDeviceId() override { return deviceId; }
  std::string OriginalAdvertiseId() override { return ""; }
  std::string LocalizedModel() override { return ""; }
  std::string DeviceModel() override { return "Test Phone"; }
  std::string OSTypeVersion() override { return "Linux 6"; }
  bool IsDeviceOutOfControl() override { return false; }
  std::string Platform() override { return "Linux"; }
  std::string NewtworkConfig() override { return ""; }
  std::string Carrier() override { return ""; }
  std::string DeviceSavedUserName() override { return userName; }
  std::string LocalLanguageCode() override { return "CN"; }
  void DeleteUserFromDevice() override {}
  std::string IsVPN() override { return "false"; }
  std::string MCCMNC() override { return ""; }
  std::string NetworkReachability() override { return "ReachableViaLocalAreaNetwork"; }
};

struct BackendTestSetup {
  explicit BackendTestSetup(const std::string& domain = "http://127.0.0.1:1") {
    // Set before the store is first used, since the store stays with the folder it finds then.
    engine::DataFolder::Set(data.path());
    engine::KeyValueStore::Default().DeleteAll();  // the store keeps its first folder for the process
    device = std::make_shared<FakeDevice>();
    game::LumoDeviceCommonInfoFetcher::SetCommonInfo(device);
    game::SingletonRegistry::ResetAllForTests();
    game::LumoAPIBaseHelper::ConfigAPIBaseInfo({domain, domain, std::string("tycoon-test")});
    game::LumoAPIBaseHelper::app_version = "1.2.3";
    game::NetworkManager::Instance().Http().SetSettings(game::NetworkConst::Settings());
  }
  ~BackendTestSetup() {
    // Requests still running are ended while the data folder and device exist, as members are
    // destroyed after this body.
    game::NetworkManager::Instance().AbortAll();
    // The fetcher is static and outlives the test, so it must not go on using this device.
    game::LumoDeviceCommonInfoFetcher::SetCommonInfo(nullptr);
  }

  // Loopback sockets are the point of these tests, so they pump real time.
  static bool PumpUntil(const std::function<bool()>& done, const std::function<void()>& alsoEachStep = {},
                        std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    // A steady clock keeps the limit independent of changes to the system time.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      // The condition is tested before the deadline, so a result that arrived in the last step
      // still counts. False means the limit passed with the condition unmet.
      if (std::chrono::steady_clock::now() > deadline) {
        return false;
      }
      // Runs before the clients are updated, which lets a test move its own side of the exchange
      // first. An empty function is skipped.
      if (alsoEachStep) {
        alsoEachStep();
      }
      engine::HttpClient::UpdateAll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  TempFolder data;
  std::shared_ptr<FakeDevice> device;
};

}  // namespace tests
