/*
 * Holds the interstitial settings in parsed form, built in one step by ConvertFrom and then
 * searched by placement key and unit id.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/ads/config/JxInterstitialPlacementModel.h"
#include "game/ads/config/LumoInterstitialConfigModel.h"

namespace game {

// What the interstitial side runs on.
struct LumoInterstitialInitializationModel {
  LumoInterstitialManagementConfigModel management_config;
  LumoInterstitialSDKConfigModel SDKs;
  // GetPlacementModel hands out pointers into this vector, so changing it leaves them dangling.
  std::vector<JxInterstitialPlacementModel> placementModels;

  // One placement model "global" from the configuration's unit texts; missing parts are empty.
  static LumoInterstitialInitializationModel ConvertFrom(const LumoInterstitialConfigModel& config);

  // Null when no model has exactly this key.
  const JxInterstitialPlacementModel* GetPlacementModel(std::string_view placementKey) const;
  // Counted from 1 in the parsed list; -1 when the key or the id is not found.
  int GetPlacementIdOrder(std::string_view placementKey, std::string_view placementId) const;

 private:
  static std::vector<JxInterstitialPlacementModel> mBuildPlacementModels(const std::optional<LumoInterstitialPlacementModel>& placements);
  static std::vector<JxInterstitialPlacementIdModel> getPlacementIdModels(const std::vector<std::string>& texts);
  // None for an unknown name; the value count can come back and is filtered out by
  // getPlacementIdModels.
  static std::optional<JxInterstitialAdPlatform> mGetPlatform(std::string_view name);
};

}  // namespace game
