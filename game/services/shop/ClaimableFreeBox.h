#pragma once

#include "engine/core/Event.h"
#include "game/services/reddot/IClaimableFreeBox.h"

namespace game {

class FreeBox;

// The free box as the red dots read it. The box's own availability event keeps its name, which
// the store's views rely on; this view hands it out under the red dots' name.
class ClaimableFreeBox : public IClaimableFreeBox {
 public:
  explicit ClaimableFreeBox(FreeBox& box) : _box(box) {}

  bool CanClaim() override;
  engine::Event<bool>& OnFreeBoxAvailableStateChanged() override;

 private:
  FreeBox& _box;
};

}  // namespace game
