/*
 * Checks how the manager turns the JSON text of a conversion into its category and source fields,
 * keeps it in the device store and reports it through two callbacks. The callbacks write to one
 * list, so the tests see their order as well as their number.
 */
#include "game/online/AppsFlyerDataManager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "game/online/analytics/KoEventTestHost.h"

namespace game {
namespace {

class AppsFlyerDataManagerTest : public ::testing::Test {
 protected:
  AppsFlyerDataManagerTest() { Subscribe(); }

  // A second call replaces the manager and its callbacks, which lets a test act as a new launch
  // that knows only what the store kept.
  void Subscribe() {
    manager = std::make_unique<AppsFlyerDataManager>(*device.store);
    manager->CategoryChangedCallBack.Add([this] { raised.push_back("changed"); });
    manager->CategoryLoadedCallBack.Add([this] { raised.push_back("loaded"); });
  }

  // Declared before the manager, so it is destroyed after the manager built on its store.
  KoEventSystem::testing::FakeDevice device;
  std::unique_ptr<AppsFlyerDataManager> manager;
  std::vector<std::string> raised;
};

TEST_F(AppsFlyerDataManagerTest, StartsOrganicWithEmptyFields) {
  EXPECT_EQ(manager->UserCategory(), "Organic");
  EXPECT_EQ(manager->MediaSource(), "");
  EXPECT_EQ(manager->CampaignID(), "");
}

TEST_F(AppsFlyerDataManagerTest, NewCategoryRaisesChangedThenLoadedAndTheSameOnlyLoaded) {
  const std::string conversion =
      R"({"af_status":"Non-organic","media_source":"ads_net","campaign_id":"c9","af_channel":"ch","af_siteid":"s1"})";
  manager->onConversionDataReceived(conversion);
  EXPECT_EQ(raised, (std::vector<std::string>{"changed", "loaded"}));
  EXPECT_EQ(manager->UserCategory(), "Non-organic");
  EXPECT_EQ(manager->MediaSource(), "ads_net");
  EXPECT_EQ(manager->CampaignID(), "c9");
  EXPECT_EQ(manager->AFChannel(), "ch");
  EXPECT_EQ(manager->AFSiteId(), "s1");
  raised.clear();
  manager->onConversionDataReceived(R"({"af_status":"Non-organic"})");
  EXPECT_EQ(raised, std::vector<std::string>{"loaded"});
  EXPECT_EQ(manager->MediaSource(), "");  // every field is replaced
}

TEST_F(AppsFlyerDataManagerTest, ConversionIsKeptAcrossLaunches) {
  manager->onConversionDataReceived(R"({"af_status":"Non-organic","media_source":"ads_net"})");
  device.Relaunch();
  Subscribe();
  EXPECT_EQ(manager->UserCategory(), "Non-organic");
  EXPECT_EQ(manager->MediaSource(), "ads_net");
}

TEST_F(AppsFlyerDataManagerTest, TextThatIsNoObjectLeavesTheDefaults) {
  // Empty text raises nothing at all, while a JSON array still raises loaded but leaves the
  // category alone, so changed stays out.
  manager->onConversionDataReceived("");
  EXPECT_TRUE(raised.empty());
  manager->onConversionDataReceived("[1,2]");
  EXPECT_EQ(manager->UserCategory(), "Organic");
  EXPECT_EQ(raised, std::vector<std::string>{"loaded"});
  // Fields are read one by one: the number 7 is no usable status, yet the media source beside it
  // is taken.
  manager->onConversionDataReceived(R"({"af_status":7,"media_source":"m"})");
  EXPECT_EQ(manager->UserCategory(), "Organic");
  EXPECT_EQ(manager->MediaSource(), "m");
}

}  // namespace
}  // namespace game
