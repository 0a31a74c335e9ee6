#pragma once

#include <string>
#include <vector>

#include "game/ads/config/JxInterstitialPlacementIdModel.h"

namespace game {

// An ordered list of interstitial ad units under a placement key.
struct JxInterstitialPlacementModel {
  std::string PlacementKey;
  std::vector<JxInterstitialPlacementIdModel> PlacementIdsArray;
};

}  // namespace game
