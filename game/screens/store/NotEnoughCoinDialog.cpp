/*
 * Shows a short message that closes by itself. ShowDialog reuses an open dialog through Replay or
 * creates a new one, and both ways lead to Setup, which sets the text and starts the close timer
 * afresh.
 */
#include "game/screens/store/NotEnoughCoinDialog.h"

#include "game/ui/ScreenManager.h"
#include "game/ui/ViewBuilder.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/settings/StoreSetting.h"

namespace game {

void NotEnoughCoinDialog::ShowDialog(const std::string& msg) {
  ScreenManager& screens = ScreenManager::Instance();
  if (auto* open = screens.GetDialog<NotEnoughCoinDialog>(DialogID_NotEnoughCoinDialog)) {
    open->Replay(msg);
    return;
  }
  // Capturing msg by reference relies on the setup running before ShowDialogSync returns.
  screens.ShowDialogSync<NotEnoughCoinDialog>(DialogID_NotEnoughCoinDialog, false, false,
                                              [&msg](NotEnoughCoinDialog& dialog) { dialog.Setup(msg); });
}

void NotEnoughCoinDialog::ShowLackCoin() {
  const auto store = UIConfigService::Instance().StoreSetting();
  // Without a store setting the message comes from a default-constructed one.
  ShowDialog(store ? store->LackCoinMsg() : StoreSetting{}.LackCoinMsg());
}

void NotEnoughCoinDialog::Setup(const std::string& msg) {
  if (_msgTMP) {
    _msgTMP->text = msg;
  }
  // The old timer must go first. If a second message came 1 second into the 1.5, the first timer
  // would otherwise close it after half a second.
  StopRoutine(_closeTimer);
  _closeTimer = StartRoutine(CloseAfterShown());
}

engine::Routine NotEnoughCoinDialog::CloseAfterShown() {
  co_await engine::Seconds{ShowSeconds};
  Close();
}

void NotEnoughCoinDialog::Replay(const std::string& msg) {
  if (_animator) {
    _animator->SetTrigger("replay");
  }
  Setup(msg);
}

void NotEnoughCoinDialog::BuildTemplate(engine::SceneObject& root) {
  engine::Ref<NotEnoughCoinDialog> dialog = ViewBuilder::Dialog<NotEnoughCoinDialog>(root, DialogID_NotEnoughCoinDialog);
  engine::Ref<engine::SceneObject> content = ViewBuilder::Child(root, "Content", {0, 0}, {820, 200});
  content->AddComponent<engine::Image>()->color = ToastColor;
  dialog->_msgTMP = ViewBuilder::Label(*content, "Message", {0, 0}, {780, 180}, 56, engine::Color::white());
}

}  // namespace game
