#pragma once

#include <cstdint>

#include "game/player/GsonSchema.h"

namespace game {

// The goals whose new-goal dialog was shown in one season.
class NewGoalDialogShowedData : public GsonObject {
 public:
  GSON_VALUE(std::int32_t, SeasonIndex, 1)
  GSON_LIST(std::int32_t, ShowedGoalIdList)

  bool HasShowedNewGoalDialog(std::int32_t goalId);

  static const GsonSchema& Schema();
};

}  // namespace game
