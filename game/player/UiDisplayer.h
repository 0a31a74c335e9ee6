#pragma once

#include "game/player/GsonSchema.h"
#include "game/player/GuideDisplayerData.h"
#include "game/player/NewGoalDisplayerData.h"

namespace game {

// What the guide and the new-goal dialog have shown.
class UiDisplayer : public GsonObject {
 public:
  GSON_RECORD(::game::GuideDisplayerData, GuideDisplayerData)
  GSON_RECORD(::game::NewGoalDisplayerData, NewGoalDisplayerData)

  static const GsonSchema& Schema();
};

}  // namespace game
