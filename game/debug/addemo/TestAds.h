#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "game/debug/addemo/LumoAdsDemoConfig.h"

namespace game {

class TestDemoDebugOptionManager;

// The ad SDK's demo scene: at start it switches the ad debug log on and starts the formats the
// options name from the demo configurations, keeping only the networks switched on; its
// buttons play a video and show an interstitial of the "global" units, and open the log.
class TestAds : public engine::Component {
 public:
  static constexpr const char* SceneName = "AdsDemoScene";
  static constexpr const char* VideoConfigAsset = "video_ad_demo_config_android";
  static constexpr const char* InterstitialConfigAsset = "interstital_ad_demo_config_android";

  // The scene: this component, the options panel and the buttons.
  static void RegisterScene();

  void PlayVideo();
  void ShowInterstitial();
  void ShowLog();

  // The demo configurations without the networks the options leave out: their settings and
  // the "global" units naming them. None for an asset that is missing or no configuration.
  static std::optional<LumoAdsDemo::LumoVideoAdsConfig> VideoConfig(const TestDemoDebugOptionManager& options);
  static std::optional<LumoAdsDemo::LumoInterstitialAdsConfig> InterstitialConfig(const TestDemoDebugOptionManager& options);

 protected:
  void OnStart() override;

 private:
  static void ConfigTracker();
  static void StartVideo(const TestDemoDebugOptionManager& options);
  static void StartInterstitial(const TestDemoDebugOptionManager& options);
};

}  // namespace game
