/*
 * Builds the ad demo scene and starts the ad formats chosen in the stored options. For each format
 * the JSON asset is loaded, stripped of the networks switched off, read into a typed configuration
 * and handed to that format's helper; video goes through the demo converter on the way. A step
 * that fails logs an error and yields none, and the format is then not started. The options are
 * read once at start, so a later toggle does not change what is already running. The buttons act
 * on the same helper singletons that the start has set up.
 */
#include "game/debug/addemo/TestAds.h"

#include <memory>
#include <span>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/json/JsonRecord.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/config/LumoPlacementKey.h"
#include "game/ads/facade/LumoInterstitialBuilder.h"
#include "game/ads/facade/LumoInterstitialHelper.h"
#include "game/ads/facade/LumoVideoAdBuilder.h"
#include "game/ads/facade/LumoVideoAdsHelper.h"
#include "game/debug/addemo/AdsTestDemoOptions.h"
#include "game/debug/addemo/LumoVideoAdConfigConvert.h"
#include "game/debug/addemo/TestDemoDebugOptionManager.h"
#include "game/debug/adlog/DebugEventLogController.h"
#include "game/debug/adlog/DebugEventLogManager.h"
#include "game/online/analytics/KoEventTracker.h"
#include "game/screens/ads/TestAdOverlay.h"
#include "game/ui/UIButtonPro.h"
#include "game/ui/ViewBuilder.h"

namespace game {
namespace {

// A network's key, the name of its settings and the word its units carry.
struct DemoNetwork {
  std::string_view key;
  std::string_view word;
};
// The key is compared with the stored options and the word with the configuration, and the two can
// differ: switching off "fb_an" removes the settings and units named "facebook". A network absent
// from a format's table is never filtered out of that format.
constexpr DemoNetwork VideoNetworks[] = {{"fb_an", "facebook"}, {"admob", "admob"},     {"applovin", "applovin"},
                                         {"ironsource", "ironsource"}, {"vungle", "vungle"}, {"fyber", "fyber"},
                                         {"unity", "unity"},       {"chartboost", "chartboost"},
                                         {"bytedance_union", "bytedance"}};
constexpr DemoNetwork InterstitialNetworks[] = {{"fb_an", "facebook"},       {"admob", "admob"},   {"applovin", "applovin"},
                                                {"ironsource", "ironsource"}, {"unity", "unity"}, {"vungle", "vungle"}};

// The demo's own identity in the analytics events.
constexpr const char* DemoBundleId = "com.tycoon.adsdemo";
constexpr const char* DemoAppName = "Ads Demo";
constexpr const char* DemoVersion = "1.0.0";
constexpr const char* DemoUserId = "ads-demo-user";
constexpr const char* DemoAdvertiseId = "ads-demo-advertise-id";
constexpr const char* DemoAndroidId = "ads-demo-android-id";
constexpr engine::Color DemoBackground{0.12f, 0.13f, 0.16f, 1.0f};

// The asset's JSON without the networks switched off, or none.
std::optional<engine::json::Json> FilteredAsset(const char* asset, std::span<const DemoNetwork> networks,
                                                const TestDemoDebugOptionManager& options) {
  // The filtering works on the raw JSON, before it is read into a type, so one function serves
  // both formats.
  const std::shared_ptr<const engine::TextAsset> text = engine::Resources::Load<engine::TextAsset>(asset);
  engine::json::Json config;
  if (!text || !engine::json::Parse(text->text, config) || !config.is_object()) {
    engine::Log::Error(std::string("[AdsDemo] no demo configuration in ") + asset);
    return std::nullopt;
  }
  // Networks are removed one at a time, and a missing section is skipped rather than treated as an
  // error. An option list with nothing in it therefore removes every network of the table.
  for (const DemoNetwork& network : networks) {
    if (options.isPlatformAvailable(std::string(network.key))) {
      continue;
    }
    if (auto sdk = config.find("sdk_config"); sdk != config.end() && sdk->is_object()) {
      sdk->erase(std::string(network.word));
    }
    auto placements = config.find("placement_config");
    if (placements == config.end() || !placements->is_object()) {
      continue;
    }
    // Of the placement lists only "global" is thinned; the others pass through as they are.
    if (auto global = placements->find("global"); global != placements->end() && global->is_array()) {
      engine::json::Json kept = engine::json::Json::array();
      for (const auto& unit : *global) {
        // The word is searched for anywhere in the unit, not only in its first field. With "admob"
        // off, "admob#12#3" is dropped and "unity#45#2" stays. An entry that is not text is kept,
        // leaving its judgement to the typed read that follows.
        if (!unit.is_string() || unit.get<std::string>().find(network.word) == std::string::npos) {
          kept.push_back(unit);
        }
      }
      *global = std::move(kept);
    }
  }
  return config;
}

// Takes the result of FilteredAsset directly, none included, so callers have a single result to
// check. A missing asset leaves two error lines, one from the loading and one from here; an asset
// whose JSON does not fit the type leaves only this one.
template <class T>
std::optional<T> Read(const std::optional<engine::json::Json>& json, const char* asset) {
  T config;
  if (!json || !engine::json::Read(*json, config)) {
    engine::Log::Error(std::string("[AdsDemo] ") + asset + " is no ad configuration");
    return std::nullopt;
  }
  return config;
}

}  // namespace

std::optional<LumoAdsDemo::LumoVideoAdsConfig> TestAds::VideoConfig(const TestDemoDebugOptionManager& options) {
  return Read<LumoAdsDemo::LumoVideoAdsConfig>(FilteredAsset(VideoConfigAsset, VideoNetworks, options), VideoConfigAsset);
}

std::optional<LumoAdsDemo::LumoInterstitialAdsConfig> TestAds::InterstitialConfig(
    const TestDemoDebugOptionManager& options) {
  return Read<LumoAdsDemo::LumoInterstitialAdsConfig>(
      FilteredAsset(InterstitialConfigAsset, InterstitialNetworks, options), InterstitialConfigAsset);
}

// The log is switched on before any format starts, because it drops the lines that reach it while
// it is off, and the first requests would be lost. The two formats start independently, so a
// failed video configuration does not hold back the interstitials.
void TestAds::OnStart() {
  DebugEventLogManager::EnableDebugLog();
  // The stand-in networks show their ads through it.
  TestAdOverlay::Instance();
  const TestDemoDebugOptionManager& options = TestDemoDebugOptionManager::Instance();
  if (options.isVideoOn()) {
    StartVideo(options);
  }
  if (options.isIntersAdsOn()) {
    StartInterstitial(options);
  }
}

// Gives the tracker a fixed, made-up identity, so the demo's events carry its own bundle id, user
// and device values instead of those of a real installation. StartVideo calls this before anything
// else.
void TestAds::ConfigTracker() {
  KoEventSystem::KoEventTracker& tracker = KoEventSystem::KoEventTracker::Instance();
  KoEventSystem::KoEventBaseData identity;
  identity.platform = "Android";
  identity.country = "US";
  identity.wifi = true;
  identity.bundle_id = DemoBundleId;
  identity.app_name = DemoAppName;
  identity.app_version = DemoVersion;
  identity.os_version = "Android 13";
  identity.device_type = "demo-device";
  identity.ad_sdk_version = DemoVersion;
  identity.customer_user_id = DemoUserId;
  identity.android_id = DemoAndroidId;
  // The identity is handed over only once its fields are filled. The user id goes in twice, as
  // part of it and through ConfigUserId, both times from the same constant so that the two agree.
  tracker.ConfigCommonData(identity);
  tracker.ConfigUserId(DemoUserId);
  tracker.ConfigAdvertiseId(DemoAdvertiseId);
  tracker.ConfigAdConfig("config json");
  tracker.ConfigADSDKEventsSendingInterval(6);
  tracker.ConfigBehaviorEventsSendingInterval(3);
  tracker.ConfigMonetizationEventsSendingInterval(1);
  tracker.SetAdInternalEventEnable(true);
}

void TestAds::StartVideo(const TestDemoDebugOptionManager& options) {
  ConfigTracker();
  const std::optional<LumoAdsDemo::LumoVideoAdsConfig> config = VideoConfig(options);
  // Conversion can fail as well as loading, namely when the configuration has no network settings.
  // Both cases have already logged their error, so the return below is silent.
  std::optional<LumoVideoInitializationModel> model =
      config ? LumoAdsDemo::LumoVideoAdConfigConvert::toInitializationModel(*config) : std::nullopt;
  if (!model) {
    return;
  }
  // Set after the conversion, so it wins over any value from the configuration, and before the log
  // line, so the logged model is the one that is started.
  model->internalEventPercentage = 100;
  engine::Log::Info("Video Initializtion Model " + engine::json::ToText(*model));
  LumoVideoAdsHelper& video = LumoVideoAdsHelper::Instance();
  // The builder type is given to the helper ahead of the start call; keep the two in this order.
  video.InitializeBuilder<LumoVideoAdBuilder>();
  video.StartVideo(model);
}

void TestAds::StartInterstitial(const TestDemoDebugOptionManager& options) {
  // Unlike video, the typed configuration goes to the helper as it is, with no conversion to a
  // separate model.
  const std::optional<LumoAdsDemo::LumoInterstitialAdsConfig> config = InterstitialConfig(options);
  if (!config) {
    return;
  }
  LumoInterstitialHelper& interstitial = LumoInterstitialHelper::Instance();
  interstitial.InitializeBuilder<LumoInterstitialBuilder>();
  interstitial.StartInterstitial(*config);
}

void TestAds::ShowLog() { DebugEventLogController::ShowDebugView(); }

void TestAds::PlayVideo() {
  const std::string global(LumoPlacementKey::Global);
  LumoVideoAdsHelper& video = LumoVideoAdsHelper::Instance();
  // A press while no video is ready does nothing. Note the argument order: the placement key comes
  // first in the readiness check and second in the play call.
  if (video.IsVideoReady(global, "demo", false)) {
    video.PlayVideo("demo", global);
  }
}

void TestAds::ShowInterstitial() {
  const std::string global(LumoPlacementKey::Global);
  LumoInterstitialHelper& interstitial = LumoInterstitialHelper::Instance();
  // As with video, a press before an ad is ready is ignored, and the key asked about is the one
  // shown.
  if (interstitial.IsInterstitialReady(global)) {
    interstitial.ShowInterstitial("interstitial", global);
  }
}

// Registers a function that builds the scene's objects under one canvas. The demo component is
// added before the buttons, since their click handlers hold a reference to it.
void TestAds::RegisterScene() {
  engine::SceneManager::Register(SceneName, [](engine::Scene&) {
    engine::Ref<engine::SceneObject> canvas = engine::SceneObject::Create("AdsDemoCanvas");
    engine::RectTransform::Of(*canvas)->Stretch();
    canvas->AddComponent<engine::Canvas>();
    ViewBuilder::Picture(*canvas, "Background", {}, {1080, 1920}, DemoBackground);
    engine::Ref<TestAds> demo = canvas->AddComponent<TestAds>();
    // This helper captures by reference because it is used only while the scene is being built.
    // The click handler outlives that, so it copies the component reference and the method
    // pointer, and it checks the reference at each click.
    const auto button = [&](const char* name, float y, const char* label, void (TestAds::*action)()) {
      ViewBuilder::TextButton(*canvas, name, {0, y}, {600, 120}, ViewBuilder::ConfirmColor, label)->onClick.Add([demo, action] {
        if (demo) {
          (demo.Get()->*action)();
        }
      });
    };
    // The buttons are 160 apart and 120 high, which leaves a gap of 40 between neighbours; a
    // further one in the column would sit at 220.
    button("PlayVideo", 700, "Play video", &TestAds::PlayVideo);
    button("ShowInterstitial", 540, "Show interstitial", &TestAds::ShowInterstitial);
    button("ShowLog", 380, "Show log", &TestAds::ShowLog);
    AdsTestDemoOptions::Build(*canvas);
  });
}

}  // namespace game
