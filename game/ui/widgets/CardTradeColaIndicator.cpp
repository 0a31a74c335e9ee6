/*
 * Wires the button at start to open the dialog.
 */
#include "game/ui/widgets/CardTradeColaIndicator.h"

#include "game/ui/DialogBase.h"
#include "game/ui/ScreenManager.h"

namespace game {

void CardTradeColaIndicator::OnStart() {
  if (!_button) {
    return;
  }
  // Clearing first leaves this as the only handler, replacing any added earlier.
  _button->onClick.Clear();
  _button->onClick.Add([] { ScreenManager::Instance().ShowDialogSync<DialogBase>(DialogId_CardTradeColaDialog, false, false); });
}

}  // namespace game
