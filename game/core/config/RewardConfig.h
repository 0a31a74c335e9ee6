#pragma once

#include <vector>

#include "game/core/config/RewardItemConfig.h"

namespace game {

// A season's reward table; rows sharing an award id are weighted alternatives.
struct RewardConfig {
  std::vector<RewardItemConfig> RewardItemConfigs;

  template <class V>
  void Fields(V& v) {
    v("RewardItemConfigs", RewardItemConfigs);
  }
};

}  // namespace game
