/*
 * Describes rewarded-video ad settings as nested records that a visitor walks by key. Each Fields
 * passes a key together with a reference to the member, and since it is not const, the same method
 * can serve a visitor that fills the record.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/online/backend/LumoVideoSingleSDKConfig.h"

namespace game {

struct LumoVideoPlatformSDKConfig {
  // An empty entry means that no settings were given for the network, which differs from an entry
  // that is present with empty ids and zero limits.
  std::optional<LumoVideoSingleSDKConfig> vungle, unity, adcolony, ironsource, applovin, facebook, admob, chartboost;
  template <class V>
  void Fields(V& v) {
    v("vungle", vungle);
    v("unity", unity);
    v("adcolony", adcolony);
    v("ironsource", ironsource);
    v("applovin", applovin);
    v("facebook", facebook);
    v("admob", admob);
    v("chartboost", chartboost);
  }
};

struct LumoVideoPlacementConfig {
  std::vector<std::string> global;
  std::vector<std::string> negative;
  template <class V>
  void Fields(V& v) {
    v("global", global);
    v("negative", negative);
  }
};

struct LumoVideoManagementConfigModel {
  std::int32_t platform_cache_count = 0;
  std::int32_t cap_reset_interval = 0;
  template <class V>
  void Fields(V& v) {
    v("platform_cache_count", platform_cache_count);
    v("cap_reset_interval", cap_reset_interval);
  }
};

// Rewarded-video mediation settings.
struct LumoVideoAdsConfig {
  std::optional<LumoVideoPlatformSDKConfig> sdk_config;
  std::optional<LumoVideoPlacementConfig> placement_config;
  std::optional<LumoVideoManagementConfigModel> management_config;
  template <class V>
  void Fields(V& v) {
    v("sdk_config", sdk_config);
    v("placement_config", placement_config);
    v("management_config", management_config);
  }
};

}  // namespace game
