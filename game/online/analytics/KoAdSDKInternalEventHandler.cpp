#include "game/online/analytics/KoAdSDKInternalEventHandler.h"

#include <cmath>

#include "game/online/analytics/KoEventTracker.h"

namespace game::KoEventSystem {

KoAdSDKInternalEventModel KoAdSDKInternalEventHandler::NewEvent(std::string_view name,
                                                                KoAdFormatNameEnum format) const {
  KoAdSDKInternalEventModel event;
  event.event_name = name;
  event.ad_format = ToName(format);
  event.ms_interval_since_sdk_launch =
      std::llround((KoEventTracker::UnscaledTime() - mGameTimeWhenSDKLaunched) * 1000.0);
  return event;
}

void KoAdSDKInternalEventHandler::TrackLaunchEvent(const std::string& adConfig) {
  mGameTimeWhenSDKLaunched = KoEventTracker::UnscaledTime();
  KoAdSDKInternalEventModel event;
  event.event_name = ToName(KoEventAdSDKInternalEventEnum::launch);
  event.ad_config = adConfig;
  mAddNewRecord(std::move(event));
}

void KoAdSDKInternalEventHandler::TrackInternalEvent(KoEventAdSDKInternalEventEnum kind, KoAdFormatNameEnum format,
                                                     KoEventAdPlatformEnum platform, const std::string& placementKey,
                                                     const std::string& placementId, int placementOrder,
                                                     const std::string& message) {
  KoAdSDKInternalEventModel event = NewEvent(ToName(kind), format);
  event.ad_platform = ToName(platform);
  event.placement_key = placementKey;
  event.placement_id = placementId;
  event.placement_order = placementOrder;
  event.error_message = message;
  mAddNewRecord(std::move(event));
}

void KoAdSDKInternalEventHandler::TrackFillEvent(KoAdFormatNameEnum format, KoEventAdPlatformEnum platform,
                                                 const std::string& placementKey, const std::string& placementId,
                                                 int placementOrder, int fillCountSinceLaunch,
                                                 int fillCountInPlatformSinceLaunch) {
  KoAdSDKInternalEventModel event = NewEvent(ToName(KoEventAdSDKInternalEventEnum::fill), format);
  event.ad_platform = ToName(platform);
  event.placement_key = placementKey;
  event.placement_id = placementId;
  event.placement_order = placementOrder;
  event.fillth_since_launch = fillCountSinceLaunch;
  event.fillth_in_platform_since_launch = fillCountInPlatformSinceLaunch;
  mAddNewRecord(std::move(event));
}

void KoAdSDKInternalEventHandler::TrackMediationEvent(KoEventAdSDKInternalEventEnum kind, KoAdFormatNameEnum format) {
  mAddNewRecord(NewEvent(ToName(kind), format));
}

void KoAdSDKInternalEventHandler::TrackAdStatus(bool isReady, KoAdFormatNameEnum format, const std::string& place,
                                                const std::string& topReadyPlacementId) {
  const auto kind = isReady ? KoEventAdSDKInternalEventEnum::ready : KoEventAdSDKInternalEventEnum::not_ready;
  KoAdSDKInternalEventModel event = NewEvent(ToName(kind), format);
  event.place = place;
  event.top_ready_placement_id = topReadyPlacementId;
  mAddNewRecord(std::move(event));
}

void KoAdSDKInternalEventHandler::TrackTryPlay(KoAdFormatNameEnum format, const std::string& place,
                                               const std::string& result) {
  KoAdSDKInternalEventModel event = NewEvent(ToName(KoEventAdSDKInternalEventEnum::try_play), format);
  event.place = place;
  event.try_play_result = result;
  mAddNewRecord(std::move(event));
}

}  // namespace game::KoEventSystem
