#pragma once

#include <cstdint>

#include "game/player/GsonSchema.h"

namespace game {

// Guides the player has finished.
class GuideDisplayerData : public GsonObject {
 public:
  GSON_LIST(std::int32_t, FinishedGuideIdList)

  bool IsFinished(std::int32_t id);
  // Adds the id unless it is there already.
  void AddFinishedGuidStepId(std::int32_t id);

  static const GsonSchema& Schema();
};

}  // namespace game
