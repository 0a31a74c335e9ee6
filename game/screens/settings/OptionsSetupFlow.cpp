/*
 * Listens for opened dialogs while enabled and runs Setup on those that are an OptionsDialog; the
 * token kept from OnEnable is what lets OnDisable end the subscription.
 */
#include "game/screens/settings/OptionsSetupFlow.h"

#include "game/screens/settings/OptionsDialog.h"
#include "game/ui/ScreenManager.h"

namespace game {

void OptionsSetupFlow::OnEnable() {
  if (ScreenManager* screens = Screens()) {
    _openedToken = screens->onDialogOpened.Add([](DialogBase& dialog) {
      if (auto* options = dynamic_cast<OptionsDialog*>(&dialog)) {
        options->Setup();
      }
    });
  }
}

void OptionsSetupFlow::OnDisable() {
  if (ScreenManager* screens = Screens()) {
    screens->onDialogOpened.Remove(_openedToken);
  }
  _openedToken = 0;
}

}  // namespace game
