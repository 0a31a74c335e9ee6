/*
 * Looks up a goal id by linear search in one season's list and defines the two saved members,
 * season first.
 */
#include "game/player/NewGoalDialogShowedData.h"

#include <algorithm>

namespace game {

bool NewGoalDialogShowedData::HasShowedNewGoalDialog(std::int32_t goalId) {
  const auto list = ShowedGoalIdList();
  return std::find(list->begin(), list->end(), goalId) != list->end();
}

const GsonSchema& NewGoalDialogShowedData::Schema() {
  // Built once on first use; it stores the addresses of the static properties.
  static const GsonSchema schema("NewGoalDialogShowedData",
                                 {GsonMember::Of(SeasonIndexProperty), GsonMember::Of(ShowedGoalIdListProperty)});
  return schema;
}

}  // namespace game
