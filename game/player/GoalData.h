#pragma once

#include <cstdint>

#include "game/player/GsonSchema.h"

namespace game {

// The slot of one goal list: GoalID 0 is no goal yet, -1 the list is finished this season.
// CrossedGoalOffset is the index, in this list's own goals, of the last one another list
// borrowed; -1 while nothing was borrowed, as in saves written before it was kept.
class GoalData : public GsonObject {
 public:
  GSON_VALUE(std::int32_t, GoalID, 0)
  GSON_VALUE(double, ProgressForSpecialtyGoal, 0.0)
  GSON_VALUE(bool, HasClaimed, false)
  GSON_VALUE(double, RequiredOfMoneyCollection, 0.0)
  GSON_VALUE(std::int32_t, CrossedGoalOffset, -1)

  static const GsonSchema& Schema();
};

}  // namespace game
