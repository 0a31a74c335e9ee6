#pragma once

#include <optional>

#include "game/ads/config/JxInterstitialAdPlatform.h"
#include "game/ads/config/LumoVideoInitializationSDK.h"

namespace game {

// One network's interstitial settings: the same six fields and defaults as the video ones.
using LumoInterstitialSinglePlatformSDKConfigModel = LumoVideoInitializationSDK;

// The interstitial networks' settings; a network the configuration does not name is empty.
struct LumoInterstitialSDKConfigModel {
  std::optional<LumoInterstitialSinglePlatformSDKConfigModel> facebook, ironsource, admob, applovin, vungle;

  // Only vungle, applovin, ironsource, admob and fb_an have settings; none for every other value.
  const LumoInterstitialSinglePlatformSDKConfigModel* GetSDKConfig(JxInterstitialAdPlatform network) const;

  template <class V>
  void Fields(V& v) {
    v("facebook", facebook);
    v("ironsource", ironsource);
    v("admob", admob);
    v("applovin", applovin);
    v("vungle", vungle);
  }
};

}  // namespace game
