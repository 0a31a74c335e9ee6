/*
 * Turns the interstitial adapters' reports into core bookkeeping, analytics, callbacks to the game
 * and entries in the on-device event log. A report goes to the core first where it concerns a load
 * or the play guard, and it is written to the event log last. In the other direction the core
 * calls the mReport methods when its status is refreshed or a play is refused.
 */
#include "game/ads/mediation/JxInterstitialAdsManager.h"

#include "game/ads/foundation/ILumoAdEventLog.h"
#include "game/online/analytics/KoEventTracker.h"

namespace game {
namespace {

using KoEventSystem::KoAdFormatNameEnum;
using KoEventSystem::KoEventAdSDKInternalEventEnum;
using KoEventSystem::KoEventTracker;

// Interstitial log entries mark success with nullopt, so an empty error text must not arrive as a
// filled optional.
std::optional<std::string> ErrorOf(const std::string& error) {
  return error.empty() ? std::nullopt : std::optional(error);
}

}  // namespace

void JxInterstitialAdsManager::InterstitialAdDidRequest(JxInterstitialAdPlatform platform, const std::string& placementId) {
  mOnDidRequest(platform, placementId);
  ILumoAdEventLog::Write([&](ILumoAdEventLog& log) { log.InterstitialEvent_AdDidRequest(platform, placementId); });
}

void JxInterstitialAdsManager::InterstitialAdLoaded(JxInterstitialAdPlatform platform, const std::string& placementId) {
  mOnLoaded(platform, placementId);
  ILumoAdEventLog::Write([&](ILumoAdEventLog& log) { log.InterstitialEvent_AdLoaded(platform, placementId, std::nullopt); });
}

void JxInterstitialAdsManager::InterstitialAdFailToLoad(JxInterstitialAdPlatform platform, const std::string& placementId,
                                                        const std::string& error) {
  mOnLoadFailed(platform, placementId, error);
  // The text becomes a filled optional even when empty, so the log can still tell this from the
  // nullopt of a successful load.
  ILumoAdEventLog::Write([&](ILumoAdEventLog& log) { log.InterstitialEvent_AdLoaded(platform, placementId, error); });
}

void JxInterstitialAdsManager::InterstitialAdWillShow(JxInterstitialAdPlatform platform, const std::string& placementId,
                                                      const std::string& error) {
  if (!error.empty()) {
    // Only a failed start ends the play here. With an empty error the ad is about to show, and the
    // guard must stay held until the close or its timeout.
    mOnPlayEnded();
  }
  mTrack(KoEventAdSDKInternalEventEnum::will_play, platform, placementId, error);
  ILumoAdEventLog::Write([&](ILumoAdEventLog& log) { log.InterstitialEvent_AdWillShow(platform, placementId, ErrorOf(error)); });
}

void JxInterstitialAdsManager::InterstitialAdDidImpression(JxInterstitialAdPlatform platform, const std::string& placementId) {
  mTrack(KoEventAdSDKInternalEventEnum::impression, platform, placementId, "");
  if (InterstitialsDidImpression) {
    InterstitialsDidImpression(std::string(ToName(platform)), placementId);
  }
  ILumoAdEventLog::Write([&](ILumoAdEventLog& log) { log.InterstitialEvent_AdDidImpression(platform, placementId); });
}

void JxInterstitialAdsManager::InterstitialAdDidClick(JxInterstitialAdPlatform platform, const std::string& placementId) {
  mTrack(KoEventAdSDKInternalEventEnum::click, platform, placementId, "");
  if (InterstitialsDidClick) {
    InterstitialsDidClick(std::string(ToName(platform)), placementId);
  }
  ILumoAdEventLog::Write([&](ILumoAdEventLog& log) { log.InterstitialEvent_AdDidClick(platform, placementId); });
}

void JxInterstitialAdsManager::InterstitialAdDidClose(JxInterstitialAdPlatform platform, const std::string& placementId) {
  // Comes before the dismiss callback, so a handler that asks for the next interstitial at once
  // finds the guard open instead of being rejected.
  mOnPlayEnded();
  mReportDismiss(std::string(ToName(platform)), placementId);
  mTrack(KoEventAdSDKInternalEventEnum::close, platform, placementId, "");
  ILumoAdEventLog::Write([&](ILumoAdEventLog& log) { log.InterstitialEvent_AdDidClose(platform, placementId); });
}

void JxInterstitialAdsManager::mReportStatus(bool ready) {
  if (InterstitialsDidUpdateStatus) {
    InterstitialsDidUpdateStatus(ready ? JxInterstitialAdsStatus::Ready : JxInterstitialAdsStatus::Loading);
  }
}

void JxInterstitialAdsManager::mReportRejected(const std::string& place) {
  KoEventTracker::Instance().TrackTryPlay(KoAdFormatNameEnum::interstitials, place, "there's already a interstitial playing");
  // A refused play also ends in a dismiss, with placeholder names, so a caller waiting for one can
  // go on. The guard is left alone because the running play still holds it.
  mReportDismiss("unknown", "unknown-error-already-show");
  ILumoAdEventLog::Write([&](ILumoAdEventLog& log) { log.PlayRefused("there's already a interstitial playing", false); });
}

void JxInterstitialAdsManager::mReportNothingToPlay(const std::string& place) {
  KoEventTracker::Instance().TrackTryPlay(KoAdFormatNameEnum::interstitials, place, "did not find a playable interstitial");
  // Refreshes the ready flag before the dismiss, so a handler that reads status() sees the state
  // after this attempt. mPlay has cleared the guard by now.
  mUpdateStatus();
  mReportDismiss("unknown", "unknown-error-not-playable");
  ILumoAdEventLog::Write([&](ILumoAdEventLog& log) { log.PlayRefused("did not find a playable interstitial", false); });
}

void JxInterstitialAdsManager::mReportDismiss(const std::string& platform, const std::string& placementId) {
  if (InterstitialsDidDismiss) {
    InterstitialsDidDismiss(platform, placementId);
  }
}

}  // namespace game
