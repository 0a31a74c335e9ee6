/*
 * Shows the skipped time and its cash, and passes the claim to the caller's callback. Setup fills
 * the views and stores the model and callback; a tap on the confirm button runs the callback and
 * then closes the dialog. The close leads to the map, whether or not anything was claimed.
 */
#include "game/screens/store/TimeSkipClaimDialog.h"

#include "engine/core/StringFormat.h"
#include "game/core/FormatUtils.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/ViewBuilder.h"

namespace game {

void TimeSkipClaimDialog::Setup(StoreCardViewModel& model, PurchaseCallback onPurchase) {
  // Only a pointer is kept, so the model must outlive the dialog's use of it.
  _item = &model;
  _onPurchase = std::move(onPurchase);
  if (_confirmBtn) {
    _confirmBtn->onClick.Add([this] { OnClickPurchase(); });
  }
  if (_timeIcon) {
    _timeIcon->sprite = model.Icon();
  }
  if (_timeDurationTMP) {
    _timeDurationTMP->text = model.TimeDesc();
  }
  if (_moneyClaimTMP) {
    _moneyClaimTMP->text = engine::Format("<size=120%><sprite=1></size> {0}", FormatUtils::MoneyToString(model.Amount(), 2));
  }
}

void TimeSkipClaimDialog::OnClickPurchase() {
  if (IsClosed() || !_item) {
    return;
  }
  if (_confirmBtn) {
    _confirmBtn->isOverrideClickAudio = true;
  }
  if (_onPurchase) {
    // The callback gets the model while the dialog is still open; Close comes last because
    // OnClosed switches the screen.
    _onPurchase(*_item);
  }
  Close();
}

void TimeSkipClaimDialog::OnClosed(DialogBase& dialog) {
  // The base class finishes its own close handling before the map is shown.
  DialogBase::OnClosed(dialog);
  ScreenManager::Instance().ShowScreen(ScreenID::Map, true);
}

void TimeSkipClaimDialog::BuildTemplate(engine::SceneObject& root) {
  engine::Ref<TimeSkipClaimDialog> dialog = ViewBuilder::Dialog<TimeSkipClaimDialog>(root, DialogID_TimeSkipClaimDialog);
  engine::Ref<engine::SceneObject> content = ViewBuilder::Panel(root, {820, 760}, "Time Skip");
  dialog->_timeIcon = ViewBuilder::Picture(*content, "TimeIcon", {0, 150}, {160, 160}, engine::Color::white());
  dialog->_timeDurationTMP = ViewBuilder::Label(*content, "TimeDuration", {0, 10}, {720, 80}, 56, ViewBuilder::InkColor);
  dialog->_moneyClaimTMP = ViewBuilder::Label(*content, "MoneyClaim", {0, -100}, {720, 100}, 70, ViewBuilder::InkColor);
  dialog->_confirmBtn = ViewBuilder::TextButton(*content, "ConfirmBtn", {0, -270}, {360, 120}, ViewBuilder::ConfirmColor, "Collect");
}

}  // namespace game
