#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/ads/config/LumoInterstitialSDKConfigModel.h"
#include "game/ads/config/LumoVideoManagementConfigModel.h"
#include "game/online/backend/LumoInterstitialAdsConfig.h"

namespace game {

// The interstitial management settings: only the cap reset interval, as on the video side.
using LumoInterstitialManagementConfigModel = LumoVideoAds::LumoVideoManagementConfigModel;

// The ad unit texts of the interstitial placement key "global".
struct LumoInterstitialPlacementModel {
  std::vector<std::string> global;
  template <class V>
  void Fields(V& v) {
    v("global", global);
  }
};

// The remote interstitial section as the SDK takes it over by field name.
struct LumoInterstitialConfigModel {
  std::optional<LumoInterstitialManagementConfigModel> management_config;
  std::optional<LumoInterstitialSDKConfigModel> sdk_config;
  std::optional<LumoInterstitialPlacementModel> placement_config;
  // Not used on the interstitial side.
  std::int32_t internalEventPercentage = 0;

  // The remote section by field name: the remote-only networks (fyber) and management fields
  // (platform_cache_count) are dropped.
  static LumoInterstitialConfigModel CopyFrom(const LumoInterstitialAdsConfig& remote);

  template <class V>
  void Fields(V& v) {
    v("management_config", management_config);
    v("sdk_config", sdk_config);
    v("placement_config", placement_config);
    v("internalEventPercentage", internalEventPercentage);
  }
};

}  // namespace game
