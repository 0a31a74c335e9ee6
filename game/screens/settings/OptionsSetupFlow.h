#pragma once

#include "engine/core/Event.h"
#include "game/ui/ScreenFlow.h"

namespace game {

// The HUD's settings button opens the settings dialog without knowing its kind: this flow sets
// the dialog up as it opens.
class OptionsSetupFlow : public ScreenFlow {
 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Event<DialogBase&>::Token _openedToken = 0;
};

}  // namespace game
