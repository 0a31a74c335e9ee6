/*
 * Offers the mediation core to the game as one interstitial object. The interstitial manager sets
 * the callbacks, passes a configuration, starts the first requests and then asks for plays; the
 * adapters answer through the IJxInterstitialAdDelegate overrides, and the outcome of a play comes
 * back by callback, not as a return value. ConfigIntersitial has to come before StartRequest and
 * ShowInterstital, which without a model find nothing to request or play.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/ads/adapters/IJxInterstitialAdDelegate.h"
#include "game/ads/foundation/LumoAdsHelper.h"
#include "game/ads/mediation/JxInterstitialAdsStatus.h"
#include "game/ads/mediation/LumoAdMediationCore.h"

namespace game {

// The interstitial core: the rewarded-video core's twin, reporting through four callbacks that
// the interstitial manager sets, with the network as its name.
class JxInterstitialAdsManager final : public LumoAdsHelper::Singleton<JxInterstitialAdsManager>,
                                       public IJxInterstitialAdDelegate,
                                       public LumoAdMediationCore<LumoInterstitialFormat> {
 public:
  using InterstitialManager_DidUpdateStatus = std::function<void(JxInterstitialAdsStatus status)>;
  using InterstitialManager_DidImpression = std::function<void(const std::string& platform, const std::string& placementId)>;
  using InterstitialManager_DidClick = std::function<void(const std::string& platform, const std::string& placementId)>;
  using InterstitialManager_DidDismiss = std::function<void(const std::string& platform, const std::string& placementId)>;

  // The core's constructor may only store this reference: the callbacks below are not yet
  // constructed at that point. It is first used in mApplyConfig.
  JxInterstitialAdsManager() : LumoAdMediationCore(static_cast<IJxInterstitialAdDelegate&>(*this)) {}

  // These four may stay empty, as each is tested before it is called.
  InterstitialManager_DidUpdateStatus InterstitialsDidUpdateStatus;
  InterstitialManager_DidImpression InterstitialsDidImpression;
  InterstitialManager_DidClick InterstitialsDidClick;
  // Also fires for a refused play, then with "unknown" as the platform and an error text in place
  // of the id.
  InterstitialManager_DidDismiss InterstitialsDidDismiss;

  // Loading covers whatever is not ready, including the time before any configuration or request.
  JxInterstitialAdsStatus status() const { return mHasReadyAd() ? JxInterstitialAdsStatus::Ready : JxInterstitialAdsStatus::Loading; }

  // A missing model logs "No Interstitial Config" and changes nothing.
  void ConfigIntersitial(const std::optional<LumoInterstitialInitializationModel>& model) { mApplyConfig(model); }
  void StartRequest() { mStartRequest(); }
  // placementKey chooses the units to try first, while place is only a label for analytics.
  void ShowInterstital(std::string_view placementKey, const std::string& place) { mPlay(placementKey, place); }

  void InterstitialAdDidRequest(JxInterstitialAdPlatform platform, const std::string& placementId) override;
  void InterstitialAdLoaded(JxInterstitialAdPlatform platform, const std::string& placementId) override;
  void InterstitialAdFailToLoad(JxInterstitialAdPlatform platform, const std::string& placementId,
                                const std::string& error) override;
  void InterstitialAdWillShow(JxInterstitialAdPlatform platform, const std::string& placementId,
                              const std::string& error) override;
  void InterstitialAdDidImpression(JxInterstitialAdPlatform platform, const std::string& placementId) override;
  void InterstitialAdDidClick(JxInterstitialAdPlatform platform, const std::string& placementId) override;
  void InterstitialAdDidClose(JxInterstitialAdPlatform platform, const std::string& placementId) override;

 private:
  void mReportStatus(bool ready) override;
  void mReportRejected(const std::string& place) override;
  void mReportNothingToPlay(const std::string& place) override;
  void mReportDismiss(const std::string& platform, const std::string& placementId);
};

}  // namespace game
