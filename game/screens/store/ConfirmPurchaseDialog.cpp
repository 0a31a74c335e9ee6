#include "game/screens/store/ConfirmPurchaseDialog.h"

#include "game/screens/store/TimeSkipClaimDialog.h"
#include "game/ui/GraphicMixedUtil.h"
#include "game/ui/ScreenManager.h"

namespace game {

void ConfirmPurchaseDialog::Setup(StoreCardViewModel& model, PurchaseCallback onPurchase) {
  _item = &model;
  _onPurchase = std::move(onPurchase);
  if (_confirmBtn) {
    _confirmBtn->onClick.Add([this] { OnClickPurchase(); });
  }
  for (const engine::Ref<UIButtonPro>& button : {_closeBtn, _cancelBtn}) {
    if (button) {
      button->onClick.Add([this] { Close(); });
    }
  }
  LoadView();
}

void ConfirmPurchaseDialog::LoadView() {
  const bool timeSkip = _item->CardType() == StoreCardType::TimeSkip;
  if (_content) {
    _content->text = GraphicMixedUtil::GraphicMixedFormat(_item->PurchaseTip(), GraphicMixedType::All);
    _content->fontSize = timeSkip ? TimeSkipTitleSize : OtherTitleSize;
  }
  if (_contentTitle) {
    _contentTitle->SetActive(timeSkip);
  }
}

void ConfirmPurchaseDialog::OnClickPurchase() {
  if (IsClosed() || !_item) {
    return;
  }
  if (_item->CanAfford() && _item->CardType() == StoreCardType::TimeSkip) {
    StoreCardViewModel& item = *_item;
    ScreenManager::Instance().ShowDialogSync<TimeSkipClaimDialog>(
        DialogID_TimeSkipClaimDialog, true, false,
        [&item, onPurchase = _onPurchase](TimeSkipClaimDialog& claim) { claim.Setup(item, onPurchase); });
  } else {
    if (_confirmBtn) {
      _confirmBtn->isOverrideClickAudio = true;
    }
    if (_onPurchase) {
      _onPurchase(*_item);
    }
  }
  Close();
}

}  // namespace game
