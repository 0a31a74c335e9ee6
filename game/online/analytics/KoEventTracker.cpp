/*
 * Holds the data common to all events and passes track calls on to three handlers, one per
 * channel. ConfigCommonData opens the gate: it fixes the session, detects a first launch through
 * the key-value store and starts the scheduler that submits the queues; until then track calls are
 * dropped, not kept for later. Each change to the common data raises a revision number, by which
 * KoEventsSendController knows that its cached batch head is out of date. The handlers hold a
 * reference to this object, so it must outlive them and stay at one address.
 */
#include "game/online/analytics/KoEventTracker.h"

#include <chrono>
#include <cmath>

#include "engine/core/StringFormat.h"
#include "engine/app/DeviceClock.h"
#include "engine/app/Time.h"
#include "engine/scene/ObjectLifetime.h"
#include "engine/scene/SceneObject.h"
#include "game/online/analytics/KoEventChannelSender.h"
#include "game/online/analytics/KoEventNetworkManager.h"
#include "game/online/backend/LumoDeviceCommonInfoFetcher.h"

namespace game::KoEventSystem {
namespace {

constexpr const char* InitTimeKey = "init_time";
constexpr const char* BehaviorOnceKeyPrefix = "Ko_Behavior";

KoEventHost DeviceHost() {
  KoEventHost host;
  // Every answer other than the exact text "NotReachable" counts as reachable, so an unfamiliar
  // value lets sending go ahead.
  host.isInternetReachable = [] { return LumoDeviceCommonInfoFetcher::NetworkReachability() != "NotReachable"; };
  host.store = &engine::KeyValueStore::Default();
  return host;
}

}  // namespace

KoEventTracker::KoEventTracker()
    : KoEventTracker(DeviceHost(), KoEventChannelSender::CreateAll(KoEventNetworkManager::Instance())) {}

DateTime KoEventTracker::UtcNow() {
  using namespace std::chrono;
  return DateTime::FromUnixMilliseconds(
      duration_cast<milliseconds>(engine::DeviceClock::Now().time_since_epoch()).count());
}

double KoEventTracker::UnscaledTime() { return engine::Time::unscaledTime(); }

KoEventTracker::~KoEventTracker() {
  // The scheduler calls into the handlers: it goes with them.
  if (mScheduler) {
    // Done in the destructor body because the members, handlers included, are destroyed only after
    // it ends.
    engine::DestroyNow(engine::Ref<engine::SceneObject>(&mScheduler->sceneObject()));
  }
}

// The handlers receive *this while it is still being built. Members are initialised in the order
// of the class, so mHost and mRetryController are ready by then but mCommonData is not.
// KoEventsSendController reads Host().store in its constructor, so mHost must stay declared ahead
// of the handlers.
KoEventTracker::KoEventTracker(KoEventHost host, KoEventChannelSenders senders)
    : mHost(std::move(host)),
      mMonetizationEventHandler(*this, std::move(senders.monetization)),
      mBehaviorEventHandler(*this, std::move(senders.behavior)),
      mAdSDKInternalEventHandler(*this, std::move(senders.adSDK)) {}

void KoEventTracker::ConfigCommonData(KoEventBaseData data) {
  if (mCommonData) {
    // A second call must not replace the session or restart its clock in the middle of a run.
    return;
  }
  const DateTime now = UtcNow();
  // Whole seconds, by integer division: customer "42" at 1700000000123 ms gives "42_1700000000".
  data.session = engine::Format("{0}_{1}", data.customer_user_id, now.ToUnixMilliseconds() / 1000);
  data.init_time = mHost.store->GetString(InitTimeKey);
  if (data.init_time.empty()) {
    // No stored init_time means this install was never configured before. The time is written and
    // flushed at once, so the next launch reads the same value back and leaves the flag false.
    mIsFirstLaunch = true;
    data.init_time = KoEventBaseData::FormatTime(now);
    mHost.store->SetString(InitTimeKey, data.init_time);
    mHost.store->Flush();
  }
  mCommonData = std::move(data);
  ++mCommonDataRevision;
  // MiliSecondsSinceSession counts from here, so it is set before the launch events are tracked;
  // with the initial 0 the offset would count from the start of engine time.
  mTimeSinceStart = UnscaledTime();
  if (!mCommonData->gaid.empty()) {
    // Only with an advertising id at hand; otherwise ConfigAdvertiseId tracks them once an id
    // arrives.
    TrackLaunchEvents();
  }
  const auto schedulerObject = engine::SceneObject::Create("KoEventsSendingScheduler");
  engine::KeepAcrossSceneLoads(schedulerObject);
  mScheduler = schedulerObject->AddComponent<KoEventsSendingScheduler>();
  // Comes last, so launch events tracked above precede the first pass, which Activate starts at
  // once.
  mScheduler->Activate(mMonetizationEventHandler, mBehaviorEventHandler, mAdSDKInternalEventHandler);
}

void KoEventTracker::TrackLaunchEvents() {
  if (mIsFirstLaunch) {
    // The flag stays set for the whole run, so this event is also sent when the advertising id
    // comes late. It goes ahead of "launch", and a first launch yields both.
    mMonetizationEventHandler.TrackLaunchEvent("first_launch");
  }
  mMonetizationEventHandler.TrackLaunchEvent("launch");
}

void KoEventTracker::ConfigUserId(const std::string& userId) {
  if (mCommonData) {
    mCommonData->user_id = userId;
    ++mCommonDataRevision;
  }
}

void KoEventTracker::ConfigAdvertiseId(const std::string& advertiseId) {
  if (!mCommonData) {
    return;
  }
  // Read before the overwrite below: the step from empty to non-empty triggers the launch events,
  // while swapping one id for another only updates the data.
  const bool wasEmpty = mCommonData->gaid.empty();
  mCommonData->gaid = advertiseId;
  ++mCommonDataRevision;
  if (wasEmpty && !advertiseId.empty()) {
    TrackLaunchEvents();
  }
}

void KoEventTracker::ConfigSDKVersion(const std::string& version) {
  if (mCommonData) {
    mCommonData->ad_sdk_version = version;
    ++mCommonDataRevision;
  }
}

void KoEventTracker::ConfigADSDKEventsSendingInterval(int count) {
  if (count > 0) {
    mAdSDKInternalEventHandler.ConfigSendingInterval(count);
  }
}

void KoEventTracker::ConfigBehaviorEventsSendingInterval(int count) {
  if (count > 0) {
    mBehaviorEventHandler.ConfigSendingInterval(count);
  }
}

void KoEventTracker::ConfigMonetizationEventsSendingInterval(int count) {
  if (count > 0) {
    mMonetizationEventHandler.ConfigSendingInterval(count);
  }
}

std::int64_t KoEventTracker::MiliSecondsSinceSession() const {
  // Rounded to the nearest millisecond: a start at 10.0 s and a reading of 12.3456 s give 2346.
  return std::llround((UnscaledTime() - mTimeSinceStart) * 1000.0);
}

void KoEventTracker::TrackAdEvent(KoMonetizationEventEnum kind, KoEventAdPlatformEnum platform,
                                  const std::string& placementKey, const std::string& placementId,
                                  const std::string& scenario) {
  if (mCommonData) {
    mMonetizationEventHandler.TrackAdEvent(kind, platform, placementKey, placementId, scenario);
  }
}

void KoEventTracker::TrackIAPEvent(KoMonetizationEventEnum kind, const std::string& productId,
                                   const std::string& productName, double price, const std::string& currencyCode,
                                   const std::string& receipt) {
  if (mCommonData) {
    mMonetizationEventHandler.TrackIAPEvent(kind, productId, productName, price, currencyCode, receipt);
  }
}

void KoEventTracker::TrackBehaviorEvent(KoBehaviorEventModel event, const std::optional<std::string>& onceKey) {
  if (!mCommonData) {
    // Leaves before the once-key is looked at, so a call made too early does not use the key up.
    return;
  }
  if (onceKey) {
    const std::string key = BehaviorOnceKeyPrefix + *onceKey;
    if (mHost.store->GetInt(key) == 1) {
      return;
    }
    // Marked before the event is handed on, so a key yields at most one event. The key "intro" is
    // stored as "Ko_Behaviorintro", and the flush carries the mark over to later launches.
    mHost.store->SetInt(key, 1);
    mHost.store->Flush();
  }
  mBehaviorEventHandler.TrackBehaviorEvent(std::move(event));
}

void KoEventTracker::TrackAdSDKLaunchEvent() {
  if (AdEventsOn()) {
    // Passes on what ConfigAdConfig last stored, or an empty text if it was not called.
    mAdSDKInternalEventHandler.TrackLaunchEvent(mAdConfig);
  }
}

void KoEventTracker::TrackAdSDKInternalEvent(KoEventAdSDKInternalEventEnum kind, KoAdFormatNameEnum format,
                                             KoEventAdPlatformEnum platform, const std::string& placementKey,
                                             const std::string& placementId, int placementOrder,
                                             const std::string& message) {
  if (AdEventsOn()) {
    mAdSDKInternalEventHandler.TrackInternalEvent(kind, format, platform, placementKey, placementId, placementOrder,
                                                  message);
  }
}

void KoEventTracker::TrackAdSDKInternalFillEvent(KoAdFormatNameEnum format, KoEventAdPlatformEnum platform,
                                                 const std::string& placementKey, const std::string& placementId,
                                                 int placementOrder, int fillCountSinceLaunch,
                                                 int fillCountInPlatformSinceLaunch) {
  if (AdEventsOn()) {
    mAdSDKInternalEventHandler.TrackFillEvent(format, platform, placementKey, placementId, placementOrder,
                                              fillCountSinceLaunch, fillCountInPlatformSinceLaunch);
  }
}

void KoEventTracker::TrackAdSDKMediationEvent(KoEventAdSDKInternalEventEnum kind, KoAdFormatNameEnum format) {
  if (AdEventsOn()) {
    mAdSDKInternalEventHandler.TrackMediationEvent(kind, format);
  }
}

void KoEventTracker::TrackAdSDKAdStatus(bool isReady, KoAdFormatNameEnum format, const std::string& place,
                                        const std::string& topReadyPlacementId) {
  // The switch is read at each call, so the channel can be turned on or off mid-session without
  // touching events already handed over.
  if (AdEventsOn()) {
    mAdSDKInternalEventHandler.TrackAdStatus(isReady, format, place, topReadyPlacementId);
  }
}

void KoEventTracker::TrackTryPlay(KoAdFormatNameEnum format, const std::string& place, const std::string& result) {
  if (AdEventsOn()) {
    mAdSDKInternalEventHandler.TrackTryPlay(format, place, result);
  }
}

}  // namespace game::KoEventSystem
