#pragma once

#include <cstdint>
#include <string>

#include "game/ads/config/LumoVideoAdType.h"

namespace game {

// One rewarded-video ad unit: its network, the network's id of the unit, and how often it may be
// shown between two cap resets.
struct LumoVideoPlacementIdModel {
  LumoVideoAdType platform = LumoVideoAdType::count;
  std::string placementId;
  std::int32_t cap = 0;
  template <class V>
  void Fields(V& v) {
    v("platform", platform);
    v("placementId", placementId);
    v("cap", cap);
  }
};

}  // namespace game
