#include "game/screens/bonus/ColaClaimDialog.h"

#include "engine/core/StringFormat.h"
#include "game/ui/ViewParts.h"

namespace game {

void ColaClaimDialog::Setup(int colaCount, std::function<void()> onConfirm) {
  if (_messageTMP) {
    _messageTMP->text = engine::Format(ColaFormat, colaCount);
  }
  if (_confirmBtn) {
    ViewParts::CloseOnClick(*_confirmBtn, *this, std::move(onConfirm));
  }
}

void ColaClaimDialog::BuildTemplate(engine::SceneObject& root) {
  engine::Ref<ColaClaimDialog> dialog = ViewParts::Dialog<ColaClaimDialog>(root, DialogId_ColaConfirmDialog);
  engine::Ref<engine::SceneObject> content = ViewParts::Panel(root, {760, 520}, "Free Cola");
  dialog->_messageTMP = ViewParts::Label(*content, "Message", {0, 20}, {640, 120}, 72, ViewParts::InkColor);
  dialog->_confirmBtn = ViewParts::TextButton(*content, "ConfirmButton", {0, -160}, {360, 120}, ViewParts::ConfirmColor, "Claim");
}

}  // namespace game
