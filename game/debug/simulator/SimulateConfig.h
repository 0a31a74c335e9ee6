#pragma once

#include "game/core/config/GoalLib.h"

namespace game::Simulate {

inline const char* GoalLibName(GoalLib lib) {
  switch (lib) {
    case GoalLib::Easy: return "Easy";
    case GoalLib::Medium: return "Medium";
    case GoalLib::Hard: return "Hard";
    default: return "Non";
  }
}

// How the autoplay plays: its tick, the goal list it follows and where it stops.
struct SimulateConfig {
  int ActionInterval = 1;  // seconds of game time between two ticks
  GoalLib FollowGoalType = GoalLib::Easy;
  int targetSeason = 1;
  bool meetLowestGoalReqirement = true;
};

}  // namespace game::Simulate
