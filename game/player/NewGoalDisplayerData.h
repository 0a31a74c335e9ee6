#pragma once

#include <cstdint>
#include <memory>

#include "game/player/GsonSchema.h"
#include "game/player/NewGoalDialogShowedData.h"

namespace game {

// Per season, the goals whose new-goal dialog was shown. The season is the main town's
// active season, which the caller passes in.
class NewGoalDisplayerData : public GsonObject {
 public:
  GSON_LIST(std::shared_ptr<NewGoalDialogShowedData>, NewGoalDialogShowedDatas)

  // The first entry of the season, or none.
  std::shared_ptr<NewGoalDialogShowedData> GetNewGoalDialogShowedData(std::int32_t seasonIndex);
  bool HasShowedNewGoalDialog(std::int32_t goalId, std::int32_t seasonIndex);
  // Appends the goal to the season's entry (also when present), creating the entry first.
  void OnShowNewGoalDialog(std::int32_t goalId, std::int32_t seasonIndex);

  static const GsonSchema& Schema();
};

}  // namespace game
