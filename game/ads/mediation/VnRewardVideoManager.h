#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/ads/adapters/IVnRewardVideoManager.h"
#include "game/ads/foundation/LumoAdsHelper.h"
#include "game/ads/mediation/IVnRewardVideoManagerDelegate.h"
#include "game/ads/mediation/LumoAdMediationCore.h"

namespace game {

// The rewarded-video core: loads every eligible unit of "global" in parallel as far as each
// network allows, and plays the first loaded unit in configuration order.
class VnRewardVideoManager final : public LumoAdsHelper::Singleton<VnRewardVideoManager>,
                                   public IVnRewardVideoManager,
                                   public LumoAdMediationCore<LumoVideoFormat> {
 public:
  VnRewardVideoManager() : LumoAdMediationCore(static_cast<IVnRewardVideoManager&>(*this)) {}

  void SetManagerDelegate(IVnRewardVideoManagerDelegate* delegate) { managerDelegate = delegate; }
  VnRewardVideoStatus videoStatus() const { return mHasReadyAd() ? VnRewardVideoStatus::Ready : VnRewardVideoStatus::Loading; }

  // A missing model logs "No Video Config" and changes nothing.
  void ConfigVideo(const std::optional<LumoVideoInitializationModel>& model);
  void StartRequest() { mStartRequest(); }
  // place names the game's place in analytics only.
  void PlayVideo(std::string_view placementKey, const std::string& place) { mPlay(placementKey, place); }
  bool IsVideoReady(const std::string& place, bool logEvent) { return mIsReady(place, logEvent); }

  void videoDidRequest(LumoVideoAdType platform, const std::string& placementId) override;
  void videoLoaded(LumoVideoAdType platform, const std::string& placementId) override;
  void videoDidLoadFailed(LumoVideoAdType platform, const std::string& placementId, const std::string& error) override;
  void videoWillStart(LumoVideoAdType platform, const std::string& placementId, const std::string& error) override;
  void videoDidImpression(LumoVideoAdType platform, const std::string& placementId) override;
  void videoClosedWithReward(LumoVideoAdType platform, const std::string& placementId, bool receivedReward) override;
  void videoDidClick(LumoVideoAdType platform, const std::string& placementId) override;

 private:
  void mReportStatus(bool ready) override;
  void mReportRejected(const std::string& place) override;
  void mReportNothingToPlay(const std::string& place) override;
  void mReportWillPlay(LumoVideoAdType platform, const std::string& placementId, const std::string& error);

  IVnRewardVideoManagerDelegate* managerDelegate = nullptr;
  bool mIsFirstConfigVideo = true;
};

}  // namespace game
