#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/ads/config/LumoVideoInitializationSDKModels.h"
#include "game/ads/config/LumoVideoManagementConfigModel.h"
#include "game/ads/config/LumoVideoPlacementModel.h"

namespace game {

// What the rewarded-video side runs on. The field names are also those of the saved copy.
struct LumoVideoInitializationModel {
  LumoVideoAds::LumoVideoManagementConfigModel management_config;
  LumoVideoInitializationSDKModels SDKs;
  std::vector<LumoVideoPlacementModel> placementModels;
  // Percentage of devices that record the SDK's internal analytics events.
  std::int32_t internalEventPercentage = 0;

  const LumoVideoPlacementModel* GetPlacementModel(std::string_view placementKey) const;
  int GetPlacementIdOrder(std::string_view placementKey, std::string_view placementId) const;

  template <class V>
  void Fields(V& v) {
    v("management_config", management_config);
    v("SDKs", SDKs);
    v("placementModels", placementModels);
    v("internalEventPercentage", internalEventPercentage);
  }
};

}  // namespace game
