#pragma once

#include "engine/core/Event.h"

namespace game {

// What the red dots read of the store's free box: whether it can be opened now, and the event
// raised when that changes.
class IClaimableFreeBox {
 public:
  virtual ~IClaimableFreeBox() = default;
  virtual bool CanClaim() = 0;
  virtual engine::Event<bool>& OnFreeBoxAvailableStateChanged() = 0;
};

}  // namespace game
