#pragma once

#include <array>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/ui/ScreenID.h"
#include "game/ui/hud/HudMenuButton.h"
#include "game/ui/hud/ScreenTransitionListener.h"

namespace game {

// The bottom menu: the character, business and store buttons, at most one of them selected.
class HudBottomView : public engine::Component {
 public:
  static constexpr std::size_t CharacterIndex = 0;
  static constexpr std::size_t BusinessIndex = 1;
  static constexpr std::size_t StoreIndex = 2;

  void OnMenuButtonSelected(HudMenuButton& button);
  void CancelSelectMenuButton();
  // Brings the selection in line with the screen shown.
  void SwitchScreen(ScreenID screenId);
  HudMenuButton* SelectedButton() const { return _currentSelectMenuButton.Get(); }

  std::array<engine::Ref<HudMenuButton>, 3> _menuButtons;

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<HudMenuButton> _currentSelectMenuButton;
  ScreenTransitionListener _transitions;
};

}  // namespace game
