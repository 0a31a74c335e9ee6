#pragma once

#include <cstdint>
#include <string>

#include "game/online/analytics/KoEventModel.h"

namespace game::KoEventSystem {

struct KoAdSDKInternalEventModel : KoEventModel {
  static constexpr const char* TypeName = "KoEventSystem.KoAdSDKInternalEventModel";

  std::string ad_format;
  std::string ad_platform;
  std::string placement_key;
  std::string placement_id;
  std::int32_t placement_order = 0;
  std::string error_code;
  std::string error_message;
  std::string place;
  std::string top_ready_placement_id;
  std::int64_t ms_interval_since_sdk_launch = 0;
  std::string try_play_result;
  std::int32_t fillth_in_platform_since_launch = 0;
  std::int32_t fillth_since_launch = 0;
  std::string ad_config;

  template <class V>
  void Fields(V& v) {
    KoEventModel::Fields(v);
    v("ad_format", ad_format);
    v("ad_platform", ad_platform);
    v("placement_key", placement_key);
    v("placement_id", placement_id);
    v("placement_order", placement_order);
    v("error_code", error_code);
    v("error_message", error_message);
    v("place", place);
    v("top_ready_placement_id", top_ready_placement_id);
    v("ms_interval_since_sdk_launch", ms_interval_since_sdk_launch);
    v("try_play_result", try_play_result);
    v("fillth_in_platform_since_launch", fillth_in_platform_since_launch);
    v("fillth_since_launch", fillth_since_launch);
    v("ad_config", ad_config);
  }
};

}  // namespace game::KoEventSystem
