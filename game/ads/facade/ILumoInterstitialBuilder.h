#pragma once

#include "game/ads/facade/ILumoInterstitialManager.h"

namespace game {

// Makes the interstitial manager the facade uses; it owns it.
class ILumoInterstitialBuilder {
 public:
  virtual ~ILumoInterstitialBuilder() = default;
  virtual ILumoInterstitialManager& InterstitialManager() = 0;
};

}  // namespace game
