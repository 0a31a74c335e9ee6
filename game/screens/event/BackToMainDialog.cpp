/*
 * Builds the prompt shown before leaving the event town and wires its two buttons at start: one
 * closes the dialog, the other hands over to EventTownSwitch.
 */
#include "game/screens/event/BackToMainDialog.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/screens/event/EventTownSwitch.h"
#include "game/ui/UIButtonPro.h"
#include "game/ui/ViewBuilder.h"

namespace game {

void BackToMainDialog::OnStart() {
  engine::Log::Info("[BackToMainDialog] asks before leaving the event town");
  if (_cancelBtn) {
    ViewBuilder::CloseOnClick(*_cancelBtn, *this);
  }
  if (_confirmBtn) {
    // This handler doesn't close the dialog itself; it relies on the town switch for that.
    _confirmBtn->onClick.Add([] { EventTownSwitch::EnterMainGame(); });
  }
}

void BackToMainDialog::BuildTemplate(engine::SceneObject& root) {
  engine::Ref<BackToMainDialog> dialog = ViewBuilder::Dialog<BackToMainDialog>(root, DialogId_BackToMainDialog);
  engine::Ref<engine::SceneObject> content = ViewBuilder::Panel(root, {860, 620}, "Main Town");
  dialog->_content = ViewBuilder::Label(*content, "Content", {0, 40}, {760, 260}, 44, ViewBuilder::InkColor, Content);
  // Both buttons are 320 wide and stand 380 apart, which leaves 60 free between them.
  dialog->_cancelBtn = ViewBuilder::TextButton(*content, "CancelButton", {-190, -220}, {320, 120}, ViewBuilder::CloseColor, "Stay");
  dialog->_confirmBtn = ViewBuilder::TextButton(*content, "ConfirmButton", {190, -220}, {320, 120}, ViewBuilder::ConfirmColor, "Go back");
}

}  // namespace game
