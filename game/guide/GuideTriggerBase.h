#pragma once

#include "game/guide/GuideTriggerContext.h"

namespace game {

// One way a guide step can start: asked with the context of a game event.
class GuideTriggerBase {
 public:
  virtual ~GuideTriggerBase() = default;
  virtual bool CanTrigger(const GuideTriggerContext& context) const = 0;
};

}  // namespace game
