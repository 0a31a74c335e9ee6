#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/core/Singleton.h"
#include "game/online/analytics/KoAdSDKInternalEventHandler.h"
#include "game/online/analytics/KoBehaviorEventHandler.h"
#include "game/online/analytics/KoEventBaseData.h"
#include "game/online/analytics/KoEventChannelSenders.h"
#include "game/online/analytics/KoEventHost.h"
#include "game/online/analytics/KoEventsSendingFailRetryController.h"
#include "game/online/analytics/KoEventsSendingScheduler.h"
#include "game/online/analytics/KoMonetizationEventHandler.h"

namespace game::KoEventSystem {

// Entry of the event system. Every track operation does nothing until the common data is
// configured; the ad SDK's ones also wait for the ad SDK to switch its channel on.
class KoEventTracker : public Singleton<KoEventTracker> {
 public:
  // The game's tracker: the device's reachability and store, the channels over the HTTP manager.
  KoEventTracker();
  KoEventTracker(KoEventHost host, KoEventChannelSenders senders);
  ~KoEventTracker();
  KoEventTracker(const KoEventTracker&) = delete;
  KoEventTracker& operator=(const KoEventTracker&) = delete;

  // Only the first call counts.
  void ConfigCommonData(KoEventBaseData data);
  void ConfigUserId(const std::string& userId);
  // The first non-empty id also records the launch events.
  void ConfigAdvertiseId(const std::string& advertiseId);
  void ConfigAdConfig(const std::string& adConfig) { mAdConfig = adConfig; }
  void ConfigSDKVersion(const std::string& version);
  // Batch sizes; 0 or less is ignored.
  void ConfigADSDKEventsSendingInterval(int count);
  void ConfigBehaviorEventsSendingInterval(int count);
  void ConfigMonetizationEventsSendingInterval(int count);
  void SetAdInternalEventEnable(bool enabled) { mISAdInternalEventEnabled = enabled; }

  void TrackAdEvent(KoMonetizationEventEnum kind, KoEventAdPlatformEnum platform, const std::string& placementKey,
                    const std::string& placementId, const std::string& scenario);
  void TrackIAPEvent(KoMonetizationEventEnum kind, const std::string& productId, const std::string& productName,
                     double price, const std::string& currencyCode, const std::string& receipt);
  // With a once-key the event is recorded only the first time for this install.
  void TrackBehaviorEvent(KoBehaviorEventModel event, const std::optional<std::string>& onceKey);

  void TrackAdSDKLaunchEvent();
  void TrackAdSDKInternalEvent(KoEventAdSDKInternalEventEnum kind, KoAdFormatNameEnum format,
                               KoEventAdPlatformEnum platform, const std::string& placementKey,
                               const std::string& placementId, int placementOrder, const std::string& message);
  void TrackAdSDKInternalFillEvent(KoAdFormatNameEnum format, KoEventAdPlatformEnum platform,
                                   const std::string& placementKey, const std::string& placementId,
                                   int placementOrder, int fillCountSinceLaunch, int fillCountInPlatformSinceLaunch);
  void TrackAdSDKMediationEvent(KoEventAdSDKInternalEventEnum kind, KoAdFormatNameEnum format);
  void TrackAdSDKAdStatus(bool isReady, KoAdFormatNameEnum format, const std::string& place,
                          const std::string& topReadyPlacementId);
  void TrackTryPlay(KoAdFormatNameEnum format, const std::string& place, const std::string& result);

  // None until configured.
  const KoEventBaseData* CommonData() const { return mCommonData ? &*mCommonData : nullptr; }
  // Changes whenever the common data does, so a batch writer can keep its text till then.
  std::uint64_t CommonDataRevision() const { return mCommonDataRevision; }
  std::int64_t MiliSecondsSinceSession() const;
  bool IsFirstLaunch() const { return mIsFirstLaunch; }

  // The device clock, and seconds of unscaled engine time.
  static DateTime UtcNow();
  static double UnscaledTime();

  const KoEventHost& Host() const { return mHost; }
  KoEventsSendingFailRetryController& RetryController() { return mRetryController; }
  KoMonetizationEventHandler& MonetizationHandler() { return mMonetizationEventHandler; }
  KoBehaviorEventHandler& BehaviorHandler() { return mBehaviorEventHandler; }
  KoAdSDKInternalEventHandler& AdSDKHandler() { return mAdSDKInternalEventHandler; }
  // Exists from configuration on.
  engine::Ref<KoEventsSendingScheduler> Scheduler() const { return mScheduler; }

 private:
  void TrackLaunchEvents();
  bool AdEventsOn() const { return mCommonData && mISAdInternalEventEnabled; }

  KoEventHost mHost;
  KoEventsSendingFailRetryController mRetryController;
  KoMonetizationEventHandler mMonetizationEventHandler;
  KoBehaviorEventHandler mBehaviorEventHandler;
  KoAdSDKInternalEventHandler mAdSDKInternalEventHandler;
  engine::Ref<KoEventsSendingScheduler> mScheduler;
  std::optional<KoEventBaseData> mCommonData;
  std::uint64_t mCommonDataRevision = 0;
  bool mIsFirstLaunch = false;
  std::string mAdConfig;
  bool mISAdInternalEventEnabled = false;
  double mTimeSinceStart = 0;
};

}  // namespace game::KoEventSystem
