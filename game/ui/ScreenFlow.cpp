/*
 * Finds the neighbouring screen manager on first use; a failed lookup is repeated on the next
 * call.
 */
#include "game/ui/ScreenFlow.h"

#include "game/ui/ScreenManager.h"

namespace game {

ScreenManager* ScreenFlow::Screens() const {
  if (!_screens) {
    _screens = GetComponent<ScreenManager>();
  }
  return _screens.Get();
}

}  // namespace game
