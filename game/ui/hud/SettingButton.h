#pragma once

#include "game/ui/hud/HudButton.h"

namespace game {

// Opens the options dialog.
class SettingButton : public HudButton {
 protected:
  void OnButtonClicked() override;
};

}  // namespace game
