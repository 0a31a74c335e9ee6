#pragma once

#include <cstdint>

#include "game/player/GsonSchema.h"

namespace game {

// The slot of one goal list: GoalID 0 is no goal yet, -1 the list is finished this season.
class GoalData : public GsonObject {
 public:
  GSON_VALUE(std::int32_t, GoalID, 0)
  GSON_VALUE(double, ProgressForSpecialtyGoal, 0.0)
  GSON_VALUE(bool, HasClaimed, false)
  GSON_VALUE(double, RequiredOfMoneyCollection, 0.0)

  static const GsonSchema& Schema();
};

}  // namespace game
