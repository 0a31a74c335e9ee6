/*
 * Sets the contract between the interstitial helper and a concrete manager. A caller registers
 * observers and handlers, starts the manager with a configuration, then asks for readiness and
 * shows.
 */
#pragma once

#include <string>

#include "game/ads/config/LumoInterstitialConfigModel.h"
#include "game/ads/facade/LumoInterstitialHandlers.h"

namespace game {

// The interstitial manager behind the facade.
class ILumoInterstitialManager {
 public:
  virtual ~ILumoInterstitialManager() = default;
  // Observers are added to an event and removed by token, whereas the three handlers below are set
  // one at a time.
  virtual LumoInterstitialStatusDidUpdateEvent::Token AddInterstitialStatusUpdatingObserver(
      LumoInterstitialStatusDidUpdateHandler handler) = 0;
  virtual void RemoveInterstitialStatusUpdatingObserver(LumoInterstitialStatusDidUpdateEvent::Token token) = 0;
  virtual void SetInterstitialDidImpressionHandler(LumoInterstitialDidImpressionHandler handler) = 0;
  virtual void SetInterstitialDidClickHandler(LumoInterstitialDidClickHandler handler) = 0;
  virtual void SetInterstitialDidDismissHandler(LumoInterstitialDidDismissHandler handler) = 0;
  virtual void StartWithConfigure(const LumoInterstitialConfigModel& config) = 0;
  // The place comes first and the placement key second; both are strings, so swapped arguments
  // still compile.
  virtual void ShowInterstitial(const std::string& place, const std::string& placementKey) = 0;
  virtual bool IsInterstitialReady(const std::string& placementKey) = 0;
};

}  // namespace game
