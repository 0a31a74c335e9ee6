/*
 * Routes the hit area's clicks to OnButtonClicked, dropping listeners added earlier.
 */
#include "game/ui/hud/HudButton.h"

namespace game {

void HudButton::OnCreate() {
  if (_Button) {
    _Button->onClick.Clear();
    _Button->onClick.Add([this] { OnButtonClicked(); });
  }
}

}  // namespace game
