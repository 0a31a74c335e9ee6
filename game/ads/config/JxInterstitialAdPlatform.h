#pragma once

namespace game {

// The ad networks of the interstitial side: the same names and values as LumoVideoAdType.
enum class JxInterstitialAdPlatform {
  vungle = 0,
  applovin,
  adcolony,
  ironsource,
  fyber,
  unity,
  admob,
  fb_an,
  chartboost,
  bytedance_union,
  count
};

}  // namespace game
