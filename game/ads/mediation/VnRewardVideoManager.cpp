/*
 * Takes the callbacks that the video ad adapters send through a request, a load, a show and a
 * close, and passes each on to the mediation core, the game's delegate, the analytics tracker and
 * the event log as far as it concerns them. The core's reports of a status or a refused play come
 * back through the private overrides. The delegate is a bare pointer that may be unset, so each
 * use tests it first.
 */
#include "game/ads/mediation/VnRewardVideoManager.h"

#include "game/ads/foundation/ILumoAdEventLog.h"
#include "game/online/analytics/KoEventTracker.h"

namespace game {
namespace {

using KoEventSystem::KoAdFormatNameEnum;
using KoEventSystem::KoEventAdSDKInternalEventEnum;
using KoEventSystem::KoEventTracker;

}  // namespace

void VnRewardVideoManager::ConfigVideo(const std::optional<LumoVideoInitializationModel>& model) {
  mApplyConfig(model);
  // The launch event goes out once per manager, on the first call. Later calls apply their model
  // without counting another SDK launch.
  if (mIsFirstConfigVideo) {
    mIsFirstConfigVideo = false;
    KoEventTracker::Instance().TrackAdSDKLaunchEvent();
  }
}

void VnRewardVideoManager::videoDidRequest(LumoVideoAdType platform, const std::string& placementId) {
  mOnDidRequest(platform, placementId);
  ILumoAdEventLog::Write([&](ILumoAdEventLog& log) { log.videoEvent_didRequest(platform, placementId); });
}

void VnRewardVideoManager::videoLoaded(LumoVideoAdType platform, const std::string& placementId) {
  mOnLoaded(platform, placementId);
  ILumoAdEventLog::Write([&](ILumoAdEventLog& log) { log.videoEvent_didResponse(platform, placementId, ""); });
}

void VnRewardVideoManager::videoDidLoadFailed(LumoVideoAdType platform, const std::string& placementId,
                                              const std::string& error) {
  mOnLoadFailed(platform, placementId, error);
  ILumoAdEventLog::Write([&](ILumoAdEventLog& log) { log.videoEvent_didResponse(platform, placementId, error); });
}

void VnRewardVideoManager::videoWillStart(LumoVideoAdType platform, const std::string& placementId, const std::string& error) {
  mReportWillPlay(platform, placementId, error);
  // A non-empty error means the show did not begin, so the play is ended here; a show that began
  // stays open until videoClosedWithReward ends it.
  if (!error.empty()) {
    mOnPlayEnded();
  }
  mTrack(KoEventAdSDKInternalEventEnum::will_play, platform, placementId, error);
  ILumoAdEventLog::Write([&](ILumoAdEventLog& log) { log.videoEvent_didPlay(platform, placementId, error); });
}

void VnRewardVideoManager::videoDidImpression(LumoVideoAdType platform, const std::string& placementId) {
  mTrack(KoEventAdSDKInternalEventEnum::impression, platform, placementId, "");
  ILumoAdEventLog::Write([&](ILumoAdEventLog& log) { log.videoEvent_didImpression(platform, placementId); });
}

void VnRewardVideoManager::videoClosedWithReward(LumoVideoAdType platform, const std::string& placementId,
                                                 bool receivedReward) {
  // The core's play ends before the delegate is called, so game code that reacts at once to the
  // reward runs after that step.
  mOnPlayEnded();
  if (managerDelegate) {
    managerDelegate->videoDidFinishedWithPlatform(platform, placementId, receivedReward);
  }
  mTrack(KoEventAdSDKInternalEventEnum::close, platform, placementId, receivedReward ? "has reward" : "no reward");
  ILumoAdEventLog::Write([&](ILumoAdEventLog& log) { log.videoEvent_didClose(platform, placementId, receivedReward); });
}

void VnRewardVideoManager::videoDidClick(LumoVideoAdType platform, const std::string& placementId) {
  mTrack(KoEventAdSDKInternalEventEnum::click, platform, placementId, "");
  ILumoAdEventLog::Write([&](ILumoAdEventLog& log) { log.videoEvent_didClick(platform, placementId); });
}

void VnRewardVideoManager::mReportStatus(bool ready) {
  if (managerDelegate) {
    managerDelegate->videoDidUpdateStatus(ready ? VnRewardVideoStatus::Ready : VnRewardVideoStatus::Loading);
  }
}

void VnRewardVideoManager::mReportRejected(const std::string& place) {
  KoEventTracker::Instance().TrackTryPlay(KoAdFormatNameEnum::video, place, "there's already a video playing");
  // Goes straight to the delegate and not through videoWillStart, whose error branch would end the
  // play that is still running. No network is involved, so count and a dummy placement take the
  // place of one.
  mReportWillPlay(LumoVideoAdType::count, "dummy", "already a playing video");
  ILumoAdEventLog::Write([&](ILumoAdEventLog& log) { log.PlayRefused("already a playing video", true); });
}

void VnRewardVideoManager::mReportNothingToPlay(const std::string& place) {
  KoEventTracker::Instance().TrackTryPlay(KoAdFormatNameEnum::video, place, "did not find a playable video");
  // The status is brought up to date and sent before the refusal, so the delegate knows whether an
  // ad is ready when it hears that the play failed.
  mUpdateStatus();
  mReportStatus(mHasReadyAd());
  mReportWillPlay(LumoVideoAdType::count, "dummy", "did not find a playable video");
  ILumoAdEventLog::Write([&](ILumoAdEventLog& log) { log.PlayRefused("did not find a playable video", true); });
}

void VnRewardVideoManager::mReportWillPlay(LumoVideoAdType platform, const std::string& placementId, const std::string& error) {
  if (managerDelegate) {
    managerDelegate->videoWillStartPlayingWithPlatform(platform, placementId, error);
  }
}

}  // namespace game
