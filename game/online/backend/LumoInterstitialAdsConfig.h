/*
 * Groups the interstitial ad settings into placements, per-network SDK settings and management
 * rules. Each part is optional on its own, so a reader has to test the section before its members.
 * The management rules reuse the video ads record, so a change to that record affects both kinds
 * of ads.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/online/backend/LumoVideoAdsConfig.h"

namespace game {

struct LumoInterstitialPlatformSDKConfig {
  // A network without settings is absent, which differs from one present with default values.
  std::optional<LumoInterstitialSingleSDKConfig> ironsource, admob, facebook, applovin, fyber, vungle;
  template <class V>
  void Fields(V& v) {
    v("ironsource", ironsource);
    v("admob", admob);
    v("facebook", facebook);
    v("applovin", applovin);
    v("fyber", fyber);
    v("vungle", vungle);
  }
};

struct LumoInterstitialPlacementConfig {
  // An empty list is the default here, as the list itself is not optional.
  std::vector<std::string> global;
  template <class V>
  void Fields(V& v) {
    v("global", global);
  }
};

using LumoInterstitialVideoManagementConfigModel = LumoVideoManagementConfigModel;

// Interstitial mediation settings.
struct LumoInterstitialAdsConfig {
  std::optional<LumoInterstitialPlacementConfig> placement_config;
  std::optional<LumoInterstitialPlatformSDKConfig> sdk_config;
  std::optional<LumoInterstitialVideoManagementConfigModel> management_config;
  template <class V>
  void Fields(V& v) {
    v("placement_config", placement_config);
    v("sdk_config", sdk_config);
    v("management_config", management_config);
  }
};

}  // namespace game
