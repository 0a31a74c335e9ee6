#pragma once

#include <vector>

#include "game/core/config/GoalItemConfig.h"

namespace game {

// The season's three goal lists, each in the order in which its goals are worked off.
struct GoalConfig {
  std::vector<GoalItemConfig> EasyGoalItemsConfig;
  std::vector<GoalItemConfig> MediumGoalItemsConfig;
  std::vector<GoalItemConfig> HardGoalItemsConfig;

  template <class V>
  void Fields(V& v) {
    v("EasyGoalItemsConfig", EasyGoalItemsConfig);
    v("MediumGoalItemsConfig", MediumGoalItemsConfig);
    v("HardGoalItemsConfig", HardGoalItemsConfig);
  }
};

}  // namespace game
