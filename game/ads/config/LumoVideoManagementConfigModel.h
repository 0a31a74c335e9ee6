#pragma once

#include <cstdint>

namespace game::LumoVideoAds {

struct LumoVideoManagementConfigModel {
  // Seconds between cap resets; 0 or less keeps the cache's own interval.
  std::int32_t cap_reset_interval = 0;
  template <class V>
  void Fields(V& v) {
    v("cap_reset_interval", cap_reset_interval);
  }
};

}  // namespace game::LumoVideoAds
