/*
 * Finds the settings of a network and returns a pointer into this object, so the result must not
 * outlive it.
 */
#include "game/ads/config/LumoInterstitialSDKConfigModel.h"

namespace game {

const LumoInterstitialSinglePlatformSDKConfigModel* LumoInterstitialSDKConfigModel::GetSDKConfig(
    JxInterstitialAdPlatform network) const {
  const std::optional<LumoInterstitialSinglePlatformSDKConfigModel>* settings = nullptr;
  switch (network) {
    case JxInterstitialAdPlatform::vungle: settings = &vungle; break;
    case JxInterstitialAdPlatform::applovin: settings = &applovin; break;
    case JxInterstitialAdPlatform::ironsource: settings = &ironsource; break;
    case JxInterstitialAdPlatform::admob: settings = &admob; break;
    // The value and the field have different names here; the field keeps the configuration's
    // "facebook".
    case JxInterstitialAdPlatform::fb_an: settings = &facebook; break;
    default: return nullptr;
  }
  // Null also for a network that has a field but was left out of the configuration.
  return *settings ? &**settings : nullptr;
}

}  // namespace game
