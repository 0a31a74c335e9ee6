#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/ads/mediation/LumoAdPlayGuard.h"
#include "game/ads/mediation/LumoAdWorkDispatcher.h"
#include "game/online/analytics/KoEventAdSDKInternalEventEnum.h"

namespace game {

// What the rewarded-video and interstitial cores share: the load reports, the ready status, the
// play with its guard, and the analytics of each step. Every request, play and ready check uses
// the placement key "global". Main thread only.
template <class Format>
class LumoAdMediationCore {
 public:
  using Network = typename Format::Network;

  // The id of the unit a play would take first, or "get nothing".
  std::string GetTopPriorityReadyPlacementId(std::string_view placementKey);
  LumoAdWorkDispatcher<Format>& WorkDispatcher() { return mWorkDispatcher; }

 protected:
  explicit LumoAdMediationCore(typename Format::Delegate& self) : mSelf(self) {}
  virtual ~LumoAdMediationCore() = default;

  void mApplyConfig(const std::optional<typename Format::Model>& model);
  // The first pass; only the first call marks a mediation request.
  void mStartRequest();
  void mPlay(std::string_view placementKey, const std::string& place);
  bool mIsReady(const std::string& place, bool logEvent);
  bool mHasReadyAd() const { return mReady; }

  void mOnDidRequest(Network platform, const std::string& placementId);
  void mOnLoaded(Network platform, const std::string& placementId);
  void mOnLoadFailed(Network platform, const std::string& placementId, const std::string& error);
  // A close or a failed start: the guard opens and the next ads are requested.
  void mOnPlayEnded();
  void mTrack(KoEventSystem::KoEventAdSDKInternalEventEnum kind, Network platform, const std::string& placementId,
              const std::string& message);
  // Ready when a unit of "global" is cached; reported also when unchanged.
  void mUpdateStatus();

  // The format's own reports.
  virtual void mReportStatus(bool ready) = 0;
  virtual void mReportRejected(const std::string& place) = 0;
  virtual void mReportNothingToPlay(const std::string& place) = 0;

 private:
  void mMarkMediationRequest(bool checkFill);
  void mMarkMediationFill();

  typename Format::Delegate& mSelf;
  LumoAdRequestStrategyByConfigOrder<Format> mCurrentRequestStrategy;
  LumoAdWorkDispatcher<Format> mWorkDispatcher{mCurrentRequestStrategy};
  LumoAdPlayGuard mGuard;
  bool mReady = false;
  bool mISFirstRequest = true;
  int mTotalFillCount = 0;
  std::map<Network, int> mPlatformsFillCount;
};

}  // namespace game
