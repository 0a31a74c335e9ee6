#include "game/ui/hud/SettingButton.h"

#include "game/ui/DialogBase.h"
#include "game/ui/ScreenManager.h"

namespace game {

void SettingButton::OnButtonClicked() {
  ScreenManager::Instance().ShowDialogSync<DialogBase>(DialogID_OptionsDialog, false, false);
}

}  // namespace game
