/*
 * Drives a format's ads from request to close and reports to analytics along the way. Loads come
 * in through mOnDidRequest, then mOnLoaded or mOnLoadFailed, and go on to the work dispatcher,
 * which caches the ad or asks for more. mPlay takes the guard, tops up the requests and plays a
 * cached ad; mOnPlayEnded opens the guard again. mReady is a snapshot of the cache that only
 * mUpdateStatus refreshes, so a change of the cache has to be followed by that call.
 */
#include "game/ads/mediation/LumoAdMediationCore.h"

#include "game/ads/config/LumoPlacementKey.h"
#include "game/online/analytics/KoEventTracker.h"

namespace game {
namespace {

using KoEventSystem::KoEventAdSDKInternalEventEnum;
using KoEventSystem::KoEventTracker;

constexpr std::string_view GlobalKey = LumoPlacementKey::Global;

}  // namespace

template <class Format>
std::string LumoAdMediationCore<Format>::GetTopPriorityReadyPlacementId(std::string_view placementKey) {
  // Without a configuration, with an unknown key or with an empty cache the item is null, and the
  // text below stands in for the id in analytics too.
  const auto* item = mWorkDispatcher.GetTopPriorityReadyAd(placementKey);
  return item ? item->placementId : "get nothing";
}

template <class Format>
void LumoAdMediationCore<Format>::mApplyConfig(const std::optional<typename Format::Model>& model) {
  mWorkDispatcher.OnInitializationConfig(model, mSelf);
}

template <class Format>
void LumoAdMediationCore<Format>::mStartRequest() {
  mWorkDispatcher.RequestAds(GlobalKey);
  if (mISFirstRequest) {
    mISFirstRequest = false;
    mMarkMediationRequest(false);
  }
}

template <class Format>
void LumoAdMediationCore<Format>::mPlay(std::string_view placementKey, const std::string& place) {
  if (!mGuard.TryBegin()) {
    mReportRejected(place);
    return;
  }
  mWorkDispatcher.RequestAds(GlobalKey);
  mMarkMediationRequest(true);
  if (mWorkDispatcher.PlayAd(placementKey)) {
    mGuard.Started();
    KoEventTracker::Instance().TrackTryPlay(Format::AnalyticsFormat, place, "ok");
    // The ad taken may have been the last one.
    mUpdateStatus();
    return;
  }
  // Nothing was started, so the guard taken above is given back at once rather than left to its
  // timeout.
  mGuard.Clear();
  mReportNothingToPlay(place);
}

template <class Format>
bool LumoAdMediationCore<Format>::mIsReady(const std::string& place, bool logEvent) {
  if (logEvent) {
    // Logs the unit the cache would give now next to mReady, which dates from the last
    // mUpdateStatus.
    KoEventTracker::Instance().TrackAdSDKAdStatus(mReady, Format::AnalyticsFormat, place,
                                                  GetTopPriorityReadyPlacementId(GlobalKey));
  }
  return mReady;
}

template <class Format>
void LumoAdMediationCore<Format>::mOnDidRequest(Network platform, const std::string& placementId) {
  mTrack(KoEventAdSDKInternalEventEnum::request, platform, placementId, "");
  mWorkDispatcher.OnRequestBegin(platform, placementId);
}

template <class Format>
void LumoAdMediationCore<Format>::mOnLoaded(Network platform, const std::string& placementId) {
  ++mTotalFillCount;
  // A network's count starts at 0 on first use. Fills from networks A, B, A give totals 1, 2, 3
  // and network counts 1, 1, 2.
  const int networkFills = ++mPlatformsFillCount[platform];
  KoEventTracker::Instance().TrackAdSDKInternalFillEvent(Format::AnalyticsFormat, ToKoPlatform(platform), std::string(GlobalKey),
                                                         placementId,
                                                         mCurrentRequestStrategy.GetPlacementIdOrder(GlobalKey, placementId),
                                                         mTotalFillCount, networkFills);
  // Read before OnRequestFinished caches the new ad: a mediation fill is marked here only when the
  // cache was empty, so a second ad on top of a first adds none.
  const bool hadAds = mWorkDispatcher.Cache().HasCache();
  mWorkDispatcher.OnRequestFinished(platform, placementId, true);
  if (!hadAds) {
    mMarkMediationFill();
  }
  mUpdateStatus();
}

template <class Format>
void LumoAdMediationCore<Format>::mOnLoadFailed(Network platform, const std::string& placementId, const std::string& error) {
  mTrack(KoEventAdSDKInternalEventEnum::fill_failed, platform, placementId, error);
  mWorkDispatcher.OnRequestFinished(platform, placementId, false);
}

template <class Format>
void LumoAdMediationCore<Format>::mOnPlayEnded() {
  mGuard.Clear();
  mWorkDispatcher.RequestAds(GlobalKey);
}

template <class Format>
void LumoAdMediationCore<Format>::mTrack(KoEventAdSDKInternalEventEnum kind, Network platform, const std::string& placementId,
                                         const std::string& message) {
  KoEventTracker::Instance().TrackAdSDKInternalEvent(kind, Format::AnalyticsFormat, ToKoPlatform(platform), std::string(GlobalKey),
                                                     placementId,
                                                     mCurrentRequestStrategy.GetPlacementIdOrder(GlobalKey, placementId), message);
}

template <class Format>
void LumoAdMediationCore<Format>::mUpdateStatus() {
  mReady = mWorkDispatcher.Cache().HasCacheAtPlacementKey(GlobalKey);
  mReportStatus(mReady);
}

template <class Format>
void LumoAdMediationCore<Format>::mMarkMediationRequest(bool checkFill) {
  KoEventTracker::Instance().TrackAdSDKMediationEvent(KoEventAdSDKInternalEventEnum::mediation_request, Format::AnalyticsFormat);
  // A play with ads in stock is a request filled at once, so it marks both events; with an empty
  // cache the fill is left to mOnLoaded.
  if (checkFill && mWorkDispatcher.Cache().HasCache()) {
    mMarkMediationFill();
  }
}

template <class Format>
void LumoAdMediationCore<Format>::mMarkMediationFill() {
  KoEventTracker::Instance().TrackAdSDKMediationEvent(KoEventAdSDKInternalEventEnum::mediation_fill, Format::AnalyticsFormat);
}

// The template bodies are visible only here, so a further format needs its own line or fails to
// link.
template class LumoAdMediationCore<LumoVideoFormat>;
template class LumoAdMediationCore<LumoInterstitialFormat>;

}  // namespace game
