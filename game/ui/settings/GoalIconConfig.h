/*
 * Holds the list of goal icon rows and passes it to a Fields visitor under one key.
 */
#pragma once

#include <vector>

#include "game/ui/settings/GoalIconAsset.h"

namespace game {

// Goal icons.
struct GoalIconConfig {
  using GoalIconAsset = game::GoalIconAsset;

  std::vector<GoalIconAsset> _goalIconAssets;

  template <class V>
  void Fields(V& v) {
    v("_goalIconAssets", _goalIconAssets);
  }
};

}  // namespace game
