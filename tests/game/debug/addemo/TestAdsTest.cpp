// The ad SDK's demo scene over the stand-in networks: its options, its filtered demo
// configurations, and a test video played from each network's stand-in.
#include "game/debug/addemo/TestAds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneQueries.h"
#include "engine/storage/KeyValueStore.h"
#include "game/ads/facade/LumoInterstitialHelper.h"
#include "game/ads/config/LumoAdNetworkName.h"
#include "game/ads/facade/LumoVideoAdsHelper.h"
#include "game/ads/foundation/LumoAdsMainThreadDispatcher.h"
#include "game/core/SingletonRegistry.h"
#include "game/debug/addemo/AdsTestDemoOptions.h"
#include "game/debug/addemo/LumoVideoAdConfigConvert.h"
#include "game/debug/addemo/TestDemoDebugOptionManager.h"
#include "game/debug/adlog/DebugEventLogManager.h"
#include "platform/ads/StandInAdScreen.h"
#include "platform/ads/admob/AdmobStandIn.h"
#include "platform/ads/applovin/AppLovinStandIn.h"
#include "platform/ads/audiencenetwork/AudienceNetworkStandIn.h"
#include "platform/ads/ironsource/IronSourceStandIn.h"
#include "platform/ads/unityads/UnityAdsStandIn.h"
#include "platform/ads/vungle/VungleStandIn.h"
#include "tests/game/ui/UiTestFixture.h"
#include "tests/platform/TempDataFolder.h"

namespace game {
namespace {

// Frame budgets are counted with this number, so it has to be the same rate SetUp gives the
// application: at 10, a wait of 30 seconds is 300 frames.
constexpr int FramesPerSecond = 10;

// Answers on the main thread, as the frames here take no real time; the networks that load
// by themselves know the demo's units from their dashboard.
void ResetStandIns() {
  platform::StandInAdScreen::Instance().Reset();
  for (platform::StandInAdNetwork* network :
       {&platform::AdmobStandIn::Instance().Network(), &platform::AppLovinStandIn::Instance().Network(),
        &platform::AudienceNetworkStandIn::Instance().Network(), &platform::IronSourceStandIn::Instance().Network(),
        &platform::UnityAdsStandIn::Instance().Network(), &platform::VungleStandIn::Instance().Network()}) {
    // The reset comes before the two script settings, so they are made on a network that holds
    // nothing from the test before.
    network->Reset();
    network->script.thread = platform::StandInAdScript::CallbackThread::Main;
    // The same three units go to each of the six networks, which spares the loop a case per
    // network.
    network->script.dashboardPlacements = {"ironsource-rv-demo", "unity-rv-demo", "vungle-rv-demo"};
  }
}

class TestAdsTest : public testing::UiTestFixture {
 protected:
  void SetUp() override {
    UiTestFixture::SetUp();
    // The demo's options outlive their manager in this store, so one left by an earlier test would
    // switch networks on before the test begins.
    engine::KeyValueStore::Default().DeleteAll();
    ResetStandIns();
    engine::Application::SetTargetFrameRate(FramesPerSecond);
    // The result is dropped: the call is made so that the dispatcher exists before the demo and
    // its networks run.
    LumoAdsMainThreadDispatcher::Instance();
    // StartDemo loads the scene by name, so the name has to be registered before it.
    TestAds::RegisterScene();
  }
  void TearDown() override {
    engine::Application::RunFrames(1);
    ResetStandIns();
    engine::KeyValueStore::Default().DeleteAll();
    UiTestFixture::TearDown();
  }
  // Asked for at each use and not kept in a field, since a test may reset the singletons and a
  // kept reference would then point at the old manager.
  static TestDemoDebugOptionManager& Options() { return TestDemoDebugOptionManager::Instance(); }
  // The demo takes its options as it starts, so a test has to toggle them before this call. The
  // frame after the load lets the scene come up before its canvas is looked for.
  static engine::Ref<TestAds> StartDemo() {
    engine::SceneManager::LoadScene(TestAds::SceneName);
    engine::Application::RunFrames(1);
    return engine::FindObjectByName("AdsDemoCanvas")->GetComponent<TestAds>();
  }
  // Runs frames until the condition holds or the budget is used up: 5 seconds give at most 50
  // frames. A condition that already holds costs no frame, and the last check after the loop
  // counts what the final frame brought. The condition is asked more than once with the same
  // state, so it must not change anything.
  static bool FramesUntil(const std::function<bool()>& done, int seconds) {
    for (int frame = 0; frame < seconds * FramesPerSecond && !done(); ++frame) {
      engine::Application::RunFrames(1);
    }
    return done();
  }
  // Picks the units that contain the word anywhere in their text and keeps their order, so a
  // result equal to the whole list means that no other network's unit is in it.
  static std::vector<std::string> Units(const std::vector<std::string>& global, const std::string& word) {
    std::vector<std::string> named;
    std::copy_if(global.begin(), global.end(), std::back_inserter(named),
                 [&](const std::string& unit) { return unit.find(word) != std::string::npos; });
    return named;
  }

  // As a member it is built before SetUp and removed after TearDown, so it is there for both calls
  // that empty the store.
  platform::testing::TempDataFolder folder;
};

TEST_F(TestAdsTest, OptionsToggleAndAreKeptOnTheDevice) {
  EXPECT_FALSE(Options().isVideoOn());
  EXPECT_FALSE(Options().isIntersAdsOn());
  EXPECT_EQ(Options().availablePlatformsString(), "");
  Options().togglePlatform("admob");
  Options().togglePlatform("unity");
  // An empty key must leave no trace: the list expected below has no stray comma.
  Options().togglePlatform("");
  Options().toggleVideo();
  Options().toggleInterstitial();
  // The second toggle takes the first one back, so only the video type is left in the list.
  Options().toggleInterstitial();
  EXPECT_EQ(Options().availablePlatformsString(), "admob,unity");
  EXPECT_EQ(Options().availableTypesString(), "video");
  // Switched off again just before the restart, to show that a removal is stored as well as an
  // addition.
  Options().togglePlatform("admob");

  SingletonRegistry::ResetAllForTests();  // the next start reads them back
  EXPECT_EQ(Options().availablePlatformsString(), "unity");
  EXPECT_TRUE(Options().isVideoOn());
  EXPECT_FALSE(Options().isIntersAdsOn());
  EXPECT_TRUE(Options().isPlatformAvailable("unity"));
  EXPECT_FALSE(Options().isPlatformAvailable("admob"));
}

TEST_F(TestAdsTest, WithoutStoredOptionsTheDemoStartsNothingAndItsPanelShowsSo) {
  StartDemo();
  // With no type or network chosen neither helper is given a configuration, while the debug log is
  // switched on all the same.
  EXPECT_FALSE(LumoVideoAdsHelper::Instance().ConfigModel());
  EXPECT_FALSE(LumoInterstitialHelper::Instance().ConfigModel());
  EXPECT_TRUE(DebugEventLogManager::isDebugLogEnabled());
  engine::Ref<AdsTestDemoOptions> panel = engine::FindObjectByName("AdsTestDemoOptions")->GetComponent<AdsTestDemoOptions>();
  EXPECT_EQ(panel->platformStatus->text, "Platforms: ");
  EXPECT_EQ(panel->typeStatus->text, "Types: ");
  // The panel's own methods are called here, not the manager's, and no frame runs before the
  // checks: the labels have to be renewed within the call.
  panel->TogglePlatform("vungle");
  panel->ToggleVideo();
  EXPECT_EQ(panel->platformStatus->text, "Platforms: vungle");
  EXPECT_EQ(panel->typeStatus->text, "Types: video");
  // The play button on top (green), a network toggle below (blue).
  const engine::PixelImage shot = Screenshot("ads_demo.png");
  // One strong channel is enough here, so a small change of shade does not fail the test; moving
  // the buttons does, as the points are fixed.
  EXPECT_GT(shot.GetPixel(180, 65).g, 0.6f);
  EXPECT_GT(shot.GetPixel(40, 260).b, 0.6f);
}

// The option key and the word in a unit can differ: the network switched on as fb_an is found in
// the units as facebook.
TEST_F(TestAdsTest, ANetworkSwitchedOffLosesItsUnitsAndSettingsOnBothFormats) {
  for (const char* key : {"admob", "fb_an", "applovin"}) {
    Options().togglePlatform(key);
  }
  std::optional<LumoAdsDemo::LumoVideoAdsConfig> video = TestAds::VideoConfig(Options());
  std::optional<LumoAdsDemo::LumoInterstitialAdsConfig> interstitial = TestAds::InterstitialConfig(Options());
  ASSERT_TRUE(video && interstitial);
  EXPECT_EQ(Units(video->placement_config->global, "admob").size(), 1u);
  EXPECT_EQ(Units(interstitial->placement_config->global, "facebook").size(), 1u);
  EXPECT_TRUE(video->sdk_config->admob);

  Options().togglePlatform("admob");
  // A configuration is a value made from the options at the time of the call, so both are asked
  // for again after the toggle.
  video = TestAds::VideoConfig(Options());
  interstitial = TestAds::InterstitialConfig(Options());
  EXPECT_TRUE(Units(video->placement_config->global, "admob").empty());
  EXPECT_TRUE(Units(interstitial->placement_config->global, "admob").empty());
  EXPECT_FALSE(video->sdk_config->admob);
  EXPECT_FALSE(interstitial->sdk_config->admob);
  // The networks left on keep theirs; those never switched on are gone too.
  EXPECT_EQ(video->placement_config->global.size(), 2u);
  // Together with the count of two above, this leaves one video unit for each of the two networks
  // still on.
  EXPECT_TRUE(video->sdk_config->facebook && video->sdk_config->applovin);
  EXPECT_FALSE(video->sdk_config->vungle);
}

// The interstitial twin names five networks: each switched on alone keeps its own settings and
// units and nothing of the others.
TEST_F(TestAdsTest, EachInterstitialNetworkSwitchedOnAloneKeepsOnlyItsOwnSettingsAndUnits) {
  using SDKs = LumoAdsDemo::LumoInterstitialPlatformSDKConfig;
  using Settings = std::optional<LumoAdsDemo::LumoInterstitialSingleSDKConfig> SDKs::*;
  // One row per network: the option key, the word its units carry and the member that holds its
  // settings.
  struct Case {
    const char* key;
    const char* word;
    // A pointer to member lets one loop read the settings of whichever network the row names.
    Settings settings;
  };
  const Case cases[] = {{"fb_an", "facebook", &SDKs::facebook},
                        {"admob", "admob", &SDKs::admob},
                        {"applovin", "applovin", &SDKs::applovin},
                        {"ironsource", "ironsource", &SDKs::ironsource},
                        {"vungle", "vungle", &SDKs::vungle}};
  for (const Case& c : cases) {
    // Each round starts with all networks off, switches one on and toggles it off again at the
    // end; without that last toggle the next round would see two.
    Options().togglePlatform(c.key);
    const std::optional<LumoAdsDemo::LumoInterstitialAdsConfig> config = TestAds::InterstitialConfig(Options());
    ASSERT_TRUE(config) << c.key;
    const LumoAdsDemo::LumoInterstitialAdsConfig& twin = *config;
    ASSERT_TRUE(twin.sdk_config && twin.placement_config && twin.management_config) << c.key;
    EXPECT_EQ(twin.management_config->cap_reset_interval, 3600);
    for (const Case& other : cases) {
      // Settings must be there exactly when the row is the network's own, which makes 25 checks
      // over the two loops. The string view compares the text of the keys, not their addresses.
      EXPECT_EQ(static_cast<bool>((*twin.sdk_config).*other.settings), std::string_view(other.key) == c.key)
          << c.key << " " << other.key;
    }
    // Equal lists alone would also hold for two empty ones, so the size is checked next.
    EXPECT_EQ(Units(twin.placement_config->global, c.word), twin.placement_config->global) << c.key;
    EXPECT_EQ(twin.placement_config->global.size(), 1u) << c.key;
    Options().togglePlatform(c.key);
  }
}

TEST_F(TestAdsTest, TheDemoConverterReadsBytedanceAsBytedanceUnionAndKeepsEveryNetworksSettings) {
  LumoAdsDemo::LumoVideoAdsConfig config;
  config.sdk_config.emplace();
  config.sdk_config->bytedance.emplace().app_id = "bd-app";
  config.sdk_config->admob.emplace().app_id = "admob-app";
  // A unit is written as network, placement and cap with # between them: the first becomes bd-1
  // with a cap of 3, and the second leaves its cap out.
  config.placement_config = LumoVideoPlacementConfig{{"bytedance#bd-1#3", "admob#a-1"}, {}};
  const std::optional<LumoVideoInitializationModel> model = LumoAdsDemo::LumoVideoAdConfigConvert::toInitializationModel(config);
  ASSERT_TRUE(model);
  const LumoVideoPlacementModel* global = model->GetPlacementModel("global");
  ASSERT_TRUE(global);
  ASSERT_EQ(global->placementIdModels.size(), 2u);
  EXPECT_EQ(global->placementIdModels[0].platform, LumoVideoAdType::bytedance_union);
  EXPECT_EQ(global->placementIdModels[0].placementId, "bd-1");
  EXPECT_EQ(global->placementIdModels[0].cap, 3);
  EXPECT_EQ(global->placementIdModels[1].platform, LumoVideoAdType::admob);
  // Only the network type is renamed to the union; its settings stay under the bytedance member.
  ASSERT_TRUE(model->SDKs.bytedance);
  EXPECT_EQ(model->SDKs.bytedance->app_id, "bd-app");
  // A configuration with nothing in it gives no model at all, not an empty one.
  EXPECT_FALSE(LumoAdsDemo::LumoVideoAdConfigConvert::toInitializationModel({}));
}

// Each network's stand-in alone, both formats on (Vungle's SDK starts once both are set up): the
// demo starts, its unit loads, and the play button plays it to its end, rewarded.
class TestAdsNetworkTest : public TestAdsTest, public ::testing::WithParamInterface<const char*> {};

// The parameter serves as option key, as log filter and as the name ToName gives the network, so a
// value has to be right for all three.
TEST_P(TestAdsNetworkTest, PlaysATestVideoOfTheNetworksStandIn) {
  const std::string key = GetParam();
  Options().toggleVideo();
  Options().toggleInterstitial();
  Options().togglePlatform(key);
  engine::Ref<TestAds> demo = StartDemo();
  LumoVideoAdsHelper& video = LumoVideoAdsHelper::Instance();
  std::vector<std::string> finished;
  video.SetVideoDidFinishHandler([&](LumoVideoAdType network, const std::string&, bool reward) {
    finished.push_back(std::string(ToName(network)) + (reward ? " rewarded" : " no reward"));
  });
  DebugEventLogManager& log = DebugEventLogManager::Instance();
  // The refusal is logged under the network "unknown", as no network had been picked for the play.
  video.PlayVideo("demo", "global");  // nothing loaded yet: refused
  EXPECT_NE(log.GetVideoLogs("PlayFailed", "unknown").find("did not find a playable video"), std::string::npos);
  ASSERT_TRUE(FramesUntil([&] { return video.IsVideoReady("global", "demo", false); }, 30));
  EXPECT_NE(log.GetVideoLogs("LoadOK", key), "");
  EXPECT_NE(log.GetVideoConfig().find("\"placementModels\""), std::string::npos) << "the running model";
  // From here the demo's own button method is used, so its choice of placement is tested too.
  demo->PlayVideo();
  // The ad must be seen on the screen before its end is awaited, so a finish reported without any
  // showing would fail.
  ASSERT_TRUE(FramesUntil([] { return platform::StandInAdScreen::Instance().IsShowing(); }, 5));
  ASSERT_TRUE(FramesUntil([&] { return !finished.empty(); }, 30));
  // Comparing the whole list also shows that the finish was reported once and not twice.
  EXPECT_EQ(finished, std::vector<std::string>{key + " rewarded"});
  // The debug log the demo switched on has the play's steps (networks that load by themselves
  // have no request).
  for (const char* stage : {"PlayOK", "Impression", "Close"}) {
    EXPECT_NE(log.GetVideoLogs(stage, key), "") << stage << "\n" << log.GetVideoLogs("all", "all");
  }
  EXPECT_NE(log.GetVideoLogs("Close", key).find("reward:True"), std::string::npos);

  // The interstitial button shows one of the networks that have interstitial units.
  if (key == "unity") {
    // Unity is not among the five networks of the interstitial configuration, so waiting for a
    // ready ad would only use up the frames.
    return;
  }
  LumoInterstitialHelper& interstitial = LumoInterstitialHelper::Instance();
  std::vector<std::string> dismissed;
  interstitial.SetInterstitialDidDismissHandler(
      [&](const std::string& network, const std::string&, const std::string&) { dismissed.push_back(network); });
  ASSERT_TRUE(FramesUntil([&] { return interstitial.IsInterstitialReady("global"); }, 30));
  demo->ShowInterstitial();
  ASSERT_TRUE(FramesUntil([&] { return !dismissed.empty(); }, 30));
  // With one network switched on, the single dismissal can only carry that network's key.
  EXPECT_EQ(dismissed, std::vector<std::string>{key});
  EXPECT_NE(log.GetInterstitialLogs("Close", key), "");
}

// Six runs of the same test, each with its own fixture, so no network finds units loaded by
// another.
INSTANTIATE_TEST_SUITE_P(StandIns, TestAdsNetworkTest,
                         ::testing::Values("admob", "applovin", "fb_an", "ironsource", "unity", "vungle"));

}  // namespace
}  // namespace game
