/*
 * Holds the reward pools as one list in stored order; each entry carries its own PoolId.
 */
#pragma once

#include <vector>

#include "game/core/config/RewardPoolItemConfig.h"

namespace game {

struct RewardPoolConfig {
  std::vector<RewardPoolItemConfig> RewardPoolItemConfigs;

  template <class V>
  void Fields(V& v) {
    v("RewardPoolItemConfigs", RewardPoolItemConfigs);
  }
};

}  // namespace game
