/*
 * Holds the interstitial manager by value, so the reference it hands out is valid just as long as
 * the builder lives.
 */
#pragma once

#include "game/ads/facade/ILumoInterstitialBuilder.h"
#include "game/ads/facade/LumoInterstitialManager.h"

namespace game {

class LumoInterstitialBuilder final : public ILumoInterstitialBuilder {
 public:
  ILumoInterstitialManager& InterstitialManager() override { return mManager; }

 private:
  LumoInterstitialManager mManager;
};

}  // namespace game
