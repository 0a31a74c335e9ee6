#pragma once

#include <string_view>

namespace game::KoEventSystem {

// Ad networks as the analytics endpoint names them; count stands for an unknown network.
enum class KoEventAdPlatformEnum {
  fb_an = 0,
  admob,
  vungle,
  applovin,
  adcolony,
  youappi,
  tapjoy,
  mopub,
  altamob,
  duapp,
  yeahmobi,
  weinisi,
  unity,
  chartboost,
  appnext,
  fyber,
  ironsource,
  mobvista,
  trialpay,
  promotion,
  bytedance_union,
  count
};

std::string_view ToName(KoEventAdPlatformEnum value);

}  // namespace game::KoEventSystem
