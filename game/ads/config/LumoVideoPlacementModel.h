#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/ads/config/LumoVideoPlacementIdModel.h"

namespace game {

// An ordered list of ad units under a placement key.
struct LumoVideoPlacementModel {
  std::string placementKey;
  std::vector<LumoVideoPlacementIdModel> placementIdModels;

  LumoVideoPlacementModel() = default;
  LumoVideoPlacementModel(std::string key, std::vector<LumoVideoPlacementIdModel> units)
      : placementKey(std::move(key)), placementIdModels(std::move(units)) {}

  template <class V>
  void Fields(V& v) {
    v("placementKey", placementKey);
    v("placementIdModels", placementIdModels);
  }
};

}  // namespace game
