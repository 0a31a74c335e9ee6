#pragma once

#include "game/ads/facade/ILumoInterstitialManager.h"
#include "game/ads/mediation/JxInterstitialAdsStatus.h"

namespace game {

class JxInterstitialAdsManager;

// Adapts the facade's calls to the interstitial core and the core's reports to the game's
// callbacks, always under the placement key "global".
class LumoInterstitialManager final : public ILumoInterstitialManager {
 public:
  // Sets the core's four callbacks to its own (making the core).
  LumoInterstitialManager();

  LumoInterstitialStatusDidUpdateEvent::Token AddInterstitialStatusUpdatingObserver(
      LumoInterstitialStatusDidUpdateHandler handler) override {
    return statusDidUpdate.Add(std::move(handler));
  }
  void RemoveInterstitialStatusUpdatingObserver(LumoInterstitialStatusDidUpdateEvent::Token token) override {
    statusDidUpdate.Remove(token);
  }
  void SetInterstitialDidImpressionHandler(LumoInterstitialDidImpressionHandler handler) override {
    didImpressionDelegate = std::move(handler);
  }
  void SetInterstitialDidClickHandler(LumoInterstitialDidClickHandler handler) override { didClickDelegate = std::move(handler); }
  void SetInterstitialDidDismissHandler(LumoInterstitialDidDismissHandler handler) override {
    didDismissDelegate = std::move(handler);
  }
  void StartWithConfigure(const LumoInterstitialConfigModel& config) override;
  // Both arguments are dropped: the core shows "global" with no place.
  void ShowInterstitial(const std::string& place, const std::string& placementKey) override;
  bool IsInterstitialReady(const std::string& placementKey) override;

 private:
  void InterstitialDidUpdateStatus(JxInterstitialAdsStatus status);
  static void Forward(const LumoInterstitialDidImpressionHandler& handler, const std::string& platform,
                      const std::string& placementId);

  JxInterstitialAdsManager& mCore;
  LumoInterstitialStatusDidUpdateEvent statusDidUpdate;
  LumoInterstitialDidImpressionHandler didImpressionDelegate;
  LumoInterstitialDidClickHandler didClickDelegate;
  LumoInterstitialDidDismissHandler didDismissDelegate;
};

}  // namespace game
