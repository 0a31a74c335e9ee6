#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/ads/config/LumoPlacementKey.h"
#include "game/ads/config/LumoVideoInitializationModel.h"
#include "game/online/backend/LumoVideoAdsConfig.h"

namespace game {

// Builds the rewarded-video model from the remote video section.
class LumoVideoAdConfigConvert {
 public:
  static constexpr std::string_view GlobalPlacementKey = LumoPlacementKey::Global;
  static constexpr std::string_view NegativePlacementKey = LumoPlacementKey::Negative;

  // None, with an error line, when the section or its network settings are missing.
  static std::optional<LumoVideoInitializationModel> toInitializationModel(const std::optional<LumoVideoAdsConfig>& config);

 private:
  static LumoVideoPlacementModel globalPacementModel(const std::optional<LumoVideoPlacementConfig>& placements);
  static LumoVideoPlacementModel negativePlacementModel(const std::optional<LumoVideoPlacementConfig>& placements);
  static std::vector<LumoVideoPlacementIdModel> placementIdModels(const std::vector<std::string>& texts);
  static std::optional<LumoVideoPlacementIdModel> placementIdModel(std::string_view text);
  static std::optional<LumoVideoAdType> videoSource(std::string_view name);
};

}  // namespace game
