/*
 * Scrolls the store to the coins on a tap, ignoring taps while the store is locked.
 */
#include "game/ui/hud/CoinBar.h"

#include "game/ui/ScreenManager.h"

namespace game {

void CoinBar::OnButtonClicked() {
  if (IsStoreUnlocked()) {
    ScreenManager::Instance().ScrollToCoin();
  }
}

}  // namespace game
