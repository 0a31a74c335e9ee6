/*
 * Forwards the red dots' two questions to the free box and keeps no state itself.
 */
#include "game/services/shop/ClaimableFreeBox.h"

#include "game/services/shop/FreeBox.h"

namespace game {

bool ClaimableFreeBox::CanClaim() { return _box.CanClaim(); }

engine::Event<bool>& ClaimableFreeBox::OnFreeBoxAvailableStateChanged() { return _box.OnFreeBoxAvailableStateChanged; }

}  // namespace game
