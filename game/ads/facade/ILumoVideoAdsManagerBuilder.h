#pragma once

#include "game/ads/facade/ILumoVideoAdsManager.h"

namespace game {

// Makes the rewarded-video manager the facade uses; it owns it.
class ILumoVideoAdsManagerBuilder {
 public:
  virtual ~ILumoVideoAdsManagerBuilder() = default;
  virtual ILumoVideoAdsManager& VideoManager() = 0;
};

}  // namespace game
