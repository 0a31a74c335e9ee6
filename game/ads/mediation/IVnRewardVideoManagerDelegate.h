#pragma once

#include <string>

#include "game/ads/config/LumoVideoAdType.h"
#include "game/ads/mediation/VnRewardVideoStatus.h"

namespace game {

// What the rewarded-video core reports to its manager.
class IVnRewardVideoManagerDelegate {
 public:
  virtual void videoDidUpdateStatus(VnRewardVideoStatus status) = 0;
  // An empty error means the video starts; count and "dummy" name no network's play.
  virtual void videoWillStartPlayingWithPlatform(LumoVideoAdType platform, const std::string& placementId,
                                                 const std::string& error) = 0;
  virtual void videoDidFinishedWithPlatform(LumoVideoAdType platform, const std::string& placementId, bool receivedReward) = 0;

 protected:
  ~IVnRewardVideoManagerDelegate() = default;
};

}  // namespace game
