#include "game/screens/store/TimeSkipClaimDialog.h"

#include "engine/core/StringFormat.h"
#include "game/core/FormatUtils.h"
#include "game/ui/ScreenManager.h"

namespace game {

void TimeSkipClaimDialog::Setup(StoreCardViewModel& model, PurchaseCallback onPurchase) {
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
    _onPurchase(*_item);
  }
  Close();
}

void TimeSkipClaimDialog::OnClosed(DialogBase& dialog) {
  DialogBase::OnClosed(dialog);
  ScreenManager::Instance().ShowScreen(ScreenID::Map, true);
}

}  // namespace game
