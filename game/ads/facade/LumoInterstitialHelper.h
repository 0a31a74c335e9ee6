#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>

#include "game/ads/facade/ILumoInterstitialBuilder.h"
#include "game/ads/foundation/LumoAdsHelper.h"

namespace game {

// The game's entry to interstitials. Without a manager every call does nothing and nothing is
// ready. Main thread only.
class LumoInterstitialHelper : public LumoAdsHelper::Singleton<LumoInterstitialHelper> {
 public:
  // A builder replaces the one before, and its manager the manager before.
  template <std::derived_from<ILumoInterstitialBuilder> Builder>
  void InitializeBuilder() {
    InitializeBuilder(std::make_unique<Builder>());
  }
  void InitializeBuilder(std::unique_ptr<ILumoInterstitialBuilder> newBuilder);

  void StartInterstitial(const LumoInterstitialConfigModel& config);
  void ShowInterstitial(const std::string& place, const std::string& placementKey);
  bool IsInterstitialReady(const std::string& placementKey);
  // 0 without a manager or handler.
  LumoInterstitialStatusDidUpdateEvent::Token AddInterstitialStatusUpdatingObserver(LumoInterstitialStatusDidUpdateHandler handler);
  void RemoveInterstitialStatusUpdatingObserver(LumoInterstitialStatusDidUpdateEvent::Token token);
  void SetInterstitialDidImpressionHandler(LumoInterstitialDidImpressionHandler handler);
  void SetInterstitialDidClickHandler(LumoInterstitialDidClickHandler handler);
  void SetInterstitialDidDismissHandler(LumoInterstitialDidDismissHandler handler);

  const std::optional<LumoInterstitialConfigModel>& ConfigModel() const { return configModel; }

 private:
  std::unique_ptr<ILumoInterstitialBuilder> builder;
  ILumoInterstitialManager* internalManager = nullptr;
  std::optional<LumoInterstitialConfigModel> configModel;
};

}  // namespace game
