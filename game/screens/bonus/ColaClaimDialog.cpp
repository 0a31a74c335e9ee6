/*
 * Puts the cola amount into the message and hangs the credit on the confirm button; BuildTemplate
 * creates both widgets, and Setup skips whichever of them is unset.
 */
#include "game/screens/bonus/ColaClaimDialog.h"

#include "engine/core/StringFormat.h"
#include "game/ui/ViewBuilder.h"

namespace game {

void ColaClaimDialog::Setup(int colaCount, std::function<void()> onConfirm) {
  if (_messageTMP) {
    // A count of 5 gives the sprite tag followed by x5.
    _messageTMP->text = engine::Format(ColaFormat, colaCount);
  }
  if (_confirmBtn) {
    ViewBuilder::CloseOnClick(*_confirmBtn, *this, std::move(onConfirm));
  }
}

void ColaClaimDialog::BuildTemplate(engine::SceneObject& root) {
  engine::Ref<ColaClaimDialog> dialog = ViewBuilder::Dialog<ColaClaimDialog>(root, DialogId_ColaConfirmDialog);
  engine::Ref<engine::SceneObject> content = ViewBuilder::Panel(root, {760, 520}, "Free Cola");
  dialog->_messageTMP = ViewBuilder::Label(*content, "Message", {0, 20}, {640, 120}, 72, ViewBuilder::InkColor);
  dialog->_confirmBtn = ViewBuilder::TextButton(*content, "ConfirmButton", {0, -160}, {360, 120}, ViewBuilder::ConfirmColor, "Claim");
}

}  // namespace game
