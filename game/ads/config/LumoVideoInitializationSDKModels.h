#pragma once

#include <optional>

#include "game/ads/config/LumoVideoAdType.h"
#include "game/ads/config/LumoVideoInitializationSDK.h"

namespace game {

// The video networks' settings; a network the configuration does not name is empty.
struct LumoVideoInitializationSDKModels {
  std::optional<LumoVideoInitializationSDK> vungle, unity, ironsource, applovin, facebook, admob, chartboost, bytedance;

  // None for adcolony, fyber, count and networks without settings.
  const LumoVideoInitializationSDK* GetSDKConfig(LumoVideoAdType network) const;

  template <class V>
  void Fields(V& v) {
    v("vungle", vungle);
    v("unity", unity);
    v("ironsource", ironsource);
    v("applovin", applovin);
    v("facebook", facebook);
    v("admob", admob);
    v("chartboost", chartboost);
    v("bytedance", bytedance);
  }
};

}  // namespace game
