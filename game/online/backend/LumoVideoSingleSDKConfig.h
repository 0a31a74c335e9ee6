/*
 * Holds one network's settings; because the interstitial name is an alias, a change to the record
 * or its keys affects both kinds of ad.
 */
#pragma once

#include <cstdint>
#include <string>

namespace game {

// One ad network's settings, for rewarded videos and interstitials alike.
struct LumoVideoSingleSDKConfig {
  std::string app_id;
  std::string api_key;
  std::int32_t id_failure_retry_interval = 0;
  std::int32_t id_max_failure_count = 0;
  std::int32_t id_max_continous_failure_count = 0;
  std::int32_t max_concurrent_placement_number = 0;
  template <class V>
  void Fields(V& v) {
    // NetworkExtensions::ForLog masks values by the keys app_id and api_key, so a key renamed here
    // must be changed there too.
    v("app_id", app_id);
    v("api_key", api_key);
    v("id_failure_retry_interval", id_failure_retry_interval);
    v("id_max_failure_count", id_max_failure_count);
    v("id_max_continous_failure_count", id_max_continous_failure_count);
    v("max_concurrent_placement_number", max_concurrent_placement_number);
  }
};

using LumoInterstitialSingleSDKConfig = LumoVideoSingleSDKConfig;

}  // namespace game
