#pragma once

#include <string>

#include "game/core/config/GoalLib.h"
#include "game/core/config/GoalType.h"
#include "game/core/config/LumoBoxType.h"

namespace game {

// One goal definition; the parameter is read according to the goal type, fields joined by "#".
struct GoalItemConfig {
  int _goalID = 0;
  game::GoalLib _goalLib = game::GoalLib::Non;
  game::GoalType _goalType = game::GoalType::None;
  std::string _parameter;
  // Award id list of the reward.
  std::string _goalReward;
  LumoBoxType _boxType = LumoBoxType::None;

  int GoalID() const { return _goalID; }
  game::GoalLib GoalLib() const { return _goalLib; }
  game::GoalType GoalType() const { return _goalType; }
  const std::string& Parameter() const { return _parameter; }
  const std::string& GoalReward() const { return _goalReward; }
  LumoBoxType BoxType() const { return _boxType; }

  template <class V>
  void Fields(V& v) {
    v("_goalID", _goalID);
    v("_goalLib", _goalLib);
    v("_goalType", _goalType);
    v("_parameter", _parameter);
    v("_goalReward", _goalReward);
    v("_boxType", _boxType);
  }
};

}  // namespace game
