#pragma once

#include <optional>

#include "game/ads/config/LumoVideoInitializationModel.h"
#include "game/debug/addemo/LumoAdsDemoConfig.h"

namespace game::LumoAdsDemo {

// The demo configuration as the rewarded-video start-up model: as the live converter builds it,
// with the settings of every network the model knows, and the network word "bytedance" read as
// bytedance_union.
class LumoVideoAdConfigConvert {
 public:
  // None, with an error line, without network settings.
  static std::optional<LumoVideoInitializationModel> toInitializationModel(const LumoVideoAdsConfig& config);
};

}  // namespace game::LumoAdsDemo
