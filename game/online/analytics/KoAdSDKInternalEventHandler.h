#pragma once

#include <string>

#include "game/online/analytics/KoAdFormatNameEnum.h"
#include "game/online/analytics/KoAdSDKInternalEventModel.h"
#include "game/online/analytics/KoEventAdPlatformEnum.h"
#include "game/online/analytics/KoEventAdSDKInternalEventEnum.h"
#include "game/online/analytics/KoEventHandler.h"

namespace game::KoEventSystem {

// The ad SDK's own steps, each stamped with the time since the SDK's last launch.
class KoAdSDKInternalEventHandler : public KoEventHandler<KoAdSDKInternalEventModel> {
 public:
  static constexpr int DefaultTriggerCount = 6;

  KoAdSDKInternalEventHandler(KoEventTracker& tracker, std::shared_ptr<KoEventsSender> sender)
      : KoEventHandler(tracker, std::move(sender), DefaultTriggerCount) {}

  void TrackLaunchEvent(const std::string& adConfig);
  void TrackInternalEvent(KoEventAdSDKInternalEventEnum kind, KoAdFormatNameEnum format,
                          KoEventAdPlatformEnum platform, const std::string& placementKey,
                          const std::string& placementId, int placementOrder, const std::string& message);
  void TrackFillEvent(KoAdFormatNameEnum format, KoEventAdPlatformEnum platform, const std::string& placementKey,
                      const std::string& placementId, int placementOrder, int fillCountSinceLaunch,
                      int fillCountInPlatformSinceLaunch);
  void TrackMediationEvent(KoEventAdSDKInternalEventEnum kind, KoAdFormatNameEnum format);
  void TrackAdStatus(bool isReady, KoAdFormatNameEnum format, const std::string& place,
                     const std::string& topReadyPlacementId);
  void TrackTryPlay(KoAdFormatNameEnum format, const std::string& place, const std::string& result);

 private:
  // An event of this kind stamped with the milliseconds since the last launch.
  KoAdSDKInternalEventModel NewEvent(std::string_view name, KoAdFormatNameEnum format) const;

  double mGameTimeWhenSDKLaunched = 0;
};

}  // namespace game::KoEventSystem
