#pragma once

#include <vector>

#include "game/core/config/BusinessConfig.h"

namespace game {

// The business cards of one town.
struct BusinessesWrapper {
  std::vector<BusinessConfig> _businessConfigs;

  const std::vector<BusinessConfig>& BusinessConfigs() const { return _businessConfigs; }

  template <class V>
  void Fields(V& v) {
    v("_businessConfigs", _businessConfigs);
  }
};

}  // namespace game
