/*
 * Holds the rewarded-video manager by value, so making the builder also makes the manager, and
 * both end together.
 */
#pragma once

#include "game/ads/facade/ILumoVideoAdsManagerBuilder.h"
#include "game/ads/facade/LumoVideoAdManager.h"

namespace game {

class LumoVideoAdBuilder final : public ILumoVideoAdsManagerBuilder {
 public:
  ILumoVideoAdsManager& VideoManager() override { return mManager; }

 private:
  LumoVideoAdManager mManager;
};

}  // namespace game
