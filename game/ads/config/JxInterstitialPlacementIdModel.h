#pragma once

#include <cstdint>
#include <string>

#include "game/ads/config/JxInterstitialAdPlatform.h"

namespace game {

// One interstitial ad unit.
struct JxInterstitialPlacementIdModel {
  JxInterstitialAdPlatform Platform = JxInterstitialAdPlatform::count;
  std::string PlacementId;
  std::int32_t Cap = 0;
};

}  // namespace game
