#pragma once

#include <string>

#include "game/ads/config/LumoVideoAdType.h"

namespace game {

// What a network adapter reports to the rewarded-video core, on the main thread. Every report
// names the network and the configuration's placement id of the unit.
class IVnRewardVideoManager {
 public:
  // A load of the unit was started.
  virtual void videoDidRequest(LumoVideoAdType platform, const std::string& placementId) = 0;
  // The unit holds a playable ad.
  virtual void videoLoaded(LumoVideoAdType platform, const std::string& placementId) = 0;
  virtual void videoDidLoadFailed(LumoVideoAdType platform, const std::string& placementId, const std::string& error) = 0;
  // The play attempt's outcome: an empty error means the video is starting.
  virtual void videoWillStart(LumoVideoAdType platform, const std::string& placementId, const std::string& error) = 0;
  virtual void videoDidImpression(LumoVideoAdType platform, const std::string& placementId) = 0;
  virtual void videoClosedWithReward(LumoVideoAdType platform, const std::string& placementId, bool receivedReward) = 0;
  virtual void videoDidClick(LumoVideoAdType platform, const std::string& placementId) = 0;

 protected:
  ~IVnRewardVideoManager() = default;
};

}  // namespace game
