/*
 * Supplies the schema for a goal slot, including the borrowed-goal offset, built once on the first
 * call and then shared.
 */
#include "game/player/GoalData.h"

namespace game {

const GsonSchema& GoalData::Schema() {
  static const GsonSchema schema(
      "GoalData", {GsonMember::Of(GoalIDProperty), GsonMember::Of(ProgressForSpecialtyGoalProperty),
                   GsonMember::Of(HasClaimedProperty), GsonMember::Of(RequiredOfMoneyCollectionProperty),
                   GsonMember::Of(CrossedGoalOffsetProperty)});
  return schema;
}

}  // namespace game
