#pragma once

#include <cstdint>
#include <optional>

#include "game/ads/config/LumoInterstitialConfigModel.h"
#include "game/online/backend/LumoVideoAdsConfig.h"
#include "game/online/backend/LumoVideoSingleSDKConfig.h"

// The ad demo's own configurations: the remote sections' twins. The rewarded-video one names
// more networks; the interstitial one names the five networks with interstitial settings.
namespace game::LumoAdsDemo {

using LumoVideoSingleSDKConfig = game::LumoVideoSingleSDKConfig;
using LumoVideoPlacementConfig = game::LumoVideoPlacementConfig;

struct LumoVideoManagementConfig {
  std::int32_t cap_reset_interval = 0;
  template <class V>
  void Fields(V& v) {
    v("cap_reset_interval", cap_reset_interval);
  }
};

struct LumoVideoPlatformSDKConfig {
  std::optional<LumoVideoSingleSDKConfig> vungle, unity, adcolony, yeahmobi, apponboard, mopub, mobvista, ironsource,
      applovin, appnext, facebook, admob, chartboost, fyber, bytedance;
  template <class V>
  void Fields(V& v) {
    v("vungle", vungle);
    v("unity", unity);
    v("adcolony", adcolony);
    v("yeahmobi", yeahmobi);
    v("apponboard", apponboard);
    v("mopub", mopub);
    v("mobvista", mobvista);
    v("ironsource", ironsource);
    v("applovin", applovin);
    v("appnext", appnext);
    v("facebook", facebook);
    v("admob", admob);
    v("chartboost", chartboost);
    v("fyber", fyber);
    v("bytedance", bytedance);
  }
};

struct LumoVideoAdsConfig {
  std::optional<LumoVideoManagementConfig> management_config;
  std::optional<LumoVideoPlatformSDKConfig> sdk_config;
  std::optional<LumoVideoPlacementConfig> placement_config;
  template <class V>
  void Fields(V& v) {
    v("management_config", management_config);
    v("sdk_config", sdk_config);
    v("placement_config", placement_config);
  }
};

// The interstitial twins are the live model's records, which read the demo's asset as they are.
using LumoInterstitialSingleSDKConfig = game::LumoInterstitialSinglePlatformSDKConfigModel;
using LumoInterstitialPlatformSDKConfig = game::LumoInterstitialSDKConfigModel;
using LumoInterstitialPlacementConfig = game::LumoInterstitialPlacementModel;
using LumoInterstitialManagementConfig = game::LumoInterstitialManagementConfigModel;
using LumoInterstitialAdsConfig = game::LumoInterstitialConfigModel;

}  // namespace game::LumoAdsDemo
