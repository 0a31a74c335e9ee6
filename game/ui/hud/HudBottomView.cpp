/*
 * Tracks the selected menu button and plays the enter and exit animations as it changes. Buttons
 * report their selection through a callback set at start, and SwitchScreen reaches the same path
 * from a screen id. While enabled, the view also listens for screen transitions and drops the
 * selection on the way to the map.
 */
#include "game/ui/hud/HudBottomView.h"

namespace game {

void HudBottomView::OnStart() {
  for (const engine::Ref<HudMenuButton>& button : _menuButtons) {
    if (button) {
      button->OnSelected = [this](HudMenuButton& selected) { OnMenuButtonSelected(selected); };
    }
  }
}

void HudBottomView::OnEnable() {
  _transitions.Listen([this](ScreenID, ScreenID to) {
    if (to == ScreenID::Map) {
      CancelSelectMenuButton();
    }
  });
}

void HudBottomView::OnDisable() {
  _transitions.Stop();
}

void HudBottomView::OnMenuButtonSelected(HudMenuButton& button) {
  // Selecting the current button again must not replay its animations.
  if (_currentSelectMenuButton.Get() == &button) {
    return;
  }
  if (_currentSelectMenuButton) {
    _currentSelectMenuButton->PlayExitAnim();
  }
  button.PlayEnterAnim();
  _currentSelectMenuButton = engine::Ref<HudMenuButton>(&button);
}

void HudBottomView::CancelSelectMenuButton() {
  if (_currentSelectMenuButton) {
    _currentSelectMenuButton->PlayExitAnim();
  }
  _currentSelectMenuButton = {};
}

void HudBottomView::SwitchScreen(ScreenID screenId) {
  // The array size stands for no button. Screens without one keep it, fail the range test below
  // and clear the selection.
  std::size_t index = _menuButtons.size();
  switch (screenId) {
    case ScreenID::Business: index = BusinessIndex; break;
    case ScreenID::Character: index = CharacterIndex; break;
    case ScreenID::Store: index = StoreIndex; break;
    default: break;
  }
  if (index < _menuButtons.size() && _menuButtons[index]) {
    OnMenuButtonSelected(*_menuButtons[index]);
  } else {
    CancelSelectMenuButton();
  }
}

}  // namespace game
