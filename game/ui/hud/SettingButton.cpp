/*
 * Shows or hides the red dot from the feedback service's answer, and asks again when the dialog it
 * opened closes.
 */
#include "game/ui/hud/SettingButton.h"

#include "game/services/feedback/FeedbackService.h"
#include "game/ui/DialogBase.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/hud/HudDialogHooks.h"

namespace game {

void SettingButton::CheckRedPoint() {
  if (_notificationImage) {
    _notificationImage->sceneObject().SetActive(FeedbackService::Instance().HasRedPoint());
  }
}

void SettingButton::OnButtonClicked() {
  // The dialog can outlive this button, so the closing handler tests the reference before it
  // touches the button.
  engine::Ref<SettingButton> self(this);
  ScreenManager::Instance().ShowDialogSync<DialogBase>(DialogID_OptionsDialog, false, false, [self](DialogBase& dialog) {
    if (const auto& setUp = HudDialogHooks::Current().SetUpOptionsDialog) {
      setUp(dialog);
    }
    dialog.onClosed.Add([self](DialogBase&) {
      if (self) {
        self->CheckRedPoint();
      }
    });
  });
}

}  // namespace game
