/*
 * Forwards the game's interstitial calls to the manager of the current builder. The builder is
 * owned here and the manager is only pointed to, so the two members change together. Calls made
 * before a builder is set fall through the null checks, and handlers given then are dropped, not
 * kept for later.
 */
#include "game/ads/facade/LumoInterstitialHelper.h"

namespace game {

void LumoInterstitialHelper::InitializeBuilder(std::unique_ptr<ILumoInterstitialBuilder> newBuilder) {
  // A null builder leaves the current builder and manager in place.
  if (!newBuilder) {
    return;
  }
  // The new manager takes the core's callbacks over before the old one goes.
  internalManager = &newBuilder->InterstitialManager();
  // Moving the unique_ptr does not move the builder object, so internalManager stays valid.
  builder = std::move(newBuilder);
}

void LumoInterstitialHelper::StartInterstitial(const LumoInterstitialConfigModel& config) {
  if (!internalManager) {
    return;
  }
  // Stored before the start, so ConfigModel() already gives the new configuration to code that
  // runs during it.
  configModel = config;
  internalManager->StartWithConfigure(config);
}

void LumoInterstitialHelper::ShowInterstitial(const std::string& place, const std::string& placementKey) {
  if (internalManager) {
    internalManager->ShowInterstitial(place, placementKey);
  }
}

bool LumoInterstitialHelper::IsInterstitialReady(const std::string& placementKey) {
  return internalManager && internalManager->IsInterstitialReady(placementKey);
}

LumoInterstitialStatusDidUpdateEvent::Token LumoInterstitialHelper::AddInterstitialStatusUpdatingObserver(
    LumoInterstitialStatusDidUpdateHandler handler) {
  // An empty handler is turned away here, so the manager's event never receives one from this
  // path.
  return internalManager && handler ? internalManager->AddInterstitialStatusUpdatingObserver(std::move(handler)) : 0;
}

void LumoInterstitialHelper::RemoveInterstitialStatusUpdatingObserver(LumoInterstitialStatusDidUpdateEvent::Token token) {
  if (internalManager) {
    internalManager->RemoveInterstitialStatusUpdatingObserver(token);
  }
}

void LumoInterstitialHelper::SetInterstitialDidImpressionHandler(LumoInterstitialDidImpressionHandler handler) {
  // An empty handler leaves the earlier one set; it does not clear it.
  if (internalManager && handler) {
    internalManager->SetInterstitialDidImpressionHandler(std::move(handler));
  }
}

void LumoInterstitialHelper::SetInterstitialDidClickHandler(LumoInterstitialDidClickHandler handler) {
  if (internalManager && handler) {
    internalManager->SetInterstitialDidClickHandler(std::move(handler));
  }
}

void LumoInterstitialHelper::SetInterstitialDidDismissHandler(LumoInterstitialDidDismissHandler handler) {
  if (internalManager && handler) {
    internalManager->SetInterstitialDidDismissHandler(std::move(handler));
  }
}

}  // namespace game
