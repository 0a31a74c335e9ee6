/*
 * Connects the single interstitial core to the game's callbacks. The constructor hooks the core's
 * reports, a start converts the configuration and passes it on, and later reports come back
 * through the event or the three stored handlers.
 */
#include "game/ads/facade/LumoInterstitialManager.h"

#include "game/ads/config/LumoPlacementKey.h"
#include "game/ads/mediation/JxInterstitialAdsManager.h"

namespace game {

LumoInterstitialManager::LumoInterstitialManager() : mCore(JxInterstitialAdsManager::Instance()) {
  // These callbacks belong to the shared core, so a manager made later overwrites them and
  // receives the reports from then on.
  mCore.InterstitialsDidUpdateStatus = [this](JxInterstitialAdsStatus status) { InterstitialDidUpdateStatus(status); };
  mCore.InterstitialsDidImpression = [this](const std::string& platform, const std::string& placementId) {
    // The handler member is read when the report arrives, so one set after construction is used
    // too.
    Forward(didImpressionDelegate, platform, placementId);
  };
  mCore.InterstitialsDidClick = [this](const std::string& platform, const std::string& placementId) {
    Forward(didClickDelegate, platform, placementId);
  };
  mCore.InterstitialsDidDismiss = [this](const std::string& platform, const std::string& placementId) {
    Forward(didDismissDelegate, platform, placementId);
  };
}

void LumoInterstitialManager::StartWithConfigure(const LumoInterstitialConfigModel& config) {
  // The configuration has to reach the core before StartRequest, which takes no arguments of its
  // own.
  mCore.ConfigIntersitial(LumoInterstitialInitializationModel::ConvertFrom(config));
  mCore.StartRequest();
}

void LumoInterstitialManager::ShowInterstitial(const std::string&, const std::string&) { mCore.ShowInterstital(LumoPlacementKey::Global, ""); }

bool LumoInterstitialManager::IsInterstitialReady(const std::string&) {
  return mCore.status() == JxInterstitialAdsStatus::Ready;
}

void LumoInterstitialManager::InterstitialDidUpdateStatus(JxInterstitialAdsStatus status) {
  // Observers get a plain bool: every status other than Ready arrives as false.
  statusDidUpdate.Invoke(std::string(LumoPlacementKey::Global), status == JxInterstitialAdsStatus::Ready);
}

void LumoInterstitialManager::Forward(const LumoInterstitialDidImpressionHandler& handler, const std::string& platform,
                                      const std::string& placementId) {
  // Calling an empty std::function throws, so a report without a handler ends here.
  if (handler) {
    handler(platform, std::string(LumoPlacementKey::Global), placementId);
  }
}

}  // namespace game
