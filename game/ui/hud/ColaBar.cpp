/*
 * Forwards taps without an unlock check and gives the icon its sprite's native size.
 */
#include "game/ui/hud/ColaBar.h"

#include "game/ui/ScreenManager.h"

namespace game {

void ColaBar::OnButtonClicked() { ScreenManager::Instance().ScrollToCola(); }

void ColaBar::SetIcon() { SetCurrencyIcon(true); }

}  // namespace game
