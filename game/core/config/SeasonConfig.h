/*
 * Bundles the settings of one season, with its reward, business and goal tables held by value, so
 * a copied season carries its own tables. Accessors return references into the struct, which are
 * valid only while it lives. Fields passes each nested table whole, under one key, and leaves it
 * to the visitor to descend into it.
 */
#pragma once

#include <string>
#include <vector>

#include "game/core/config/ActiveBusinessConfig.h"
#include "game/core/config/GoalConfig.h"
#include "game/core/config/RewardConfig.h"

namespace game {

// One season of a town: its businesses, goals, rewards and the goal count that unlocks the boss.
struct SeasonConfig {
  int ID = 0;
  std::string _displayName;
  std::string _description;
  int _requireReachGoalCount = 0;
  double _startingCash = 0;
  // Qualified with game:: because the accessor RewardConfig() hides the type's name in this
  // struct; GoalConfig needs the same.
  game::RewardConfig _rewardConfig;
  std::vector<ActiveBusinessConfig> _activeBusinessConfigs;
  game::GoalConfig _goalConfig;

  const std::string& DisplayName() const { return _displayName; }
  const std::string& Description() const { return _description; }
  double StartingCash() const { return _startingCash; }
  const game::RewardConfig& RewardConfig() const { return _rewardConfig; }
  const std::vector<ActiveBusinessConfig>& ActiveBusinessConfigs() const { return _activeBusinessConfigs; }
  const game::GoalConfig& GoalConfig() const { return _goalConfig; }
  int RequireReachGoalCount() const { return _requireReachGoalCount; }

  template <class V>
  void Fields(V& v) {
    v("ID", ID);
    v("_displayName", _displayName);
    v("_description", _description);
    v("_requireReachGoalCount", _requireReachGoalCount);
    v("_startingCash", _startingCash);
    v("_rewardConfig", _rewardConfig);
    v("_activeBusinessConfigs", _activeBusinessConfigs);
    v("_goalConfig", _goalConfig);
  }
};

}  // namespace game
