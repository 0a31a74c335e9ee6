/*
 * Draws a product card from its view model and routes the tap on its buy button. LoadView pulls
 * every text, colour and sprite from the model, so Refresh can redraw at any time. OnClickPurchase
 * chooses by card type: coins go straight to the purchase callback, while the other types pass the
 * same callback to a confirmation dialog.
 */
#include "game/screens/store/StoreCardItemView.h"

#include "engine/core/Log.h"
#include "engine/ui/Transform.h"
#include "game/screens/store/ConfirmPurchaseDialog.h"
#include "game/ui/ScreenManager.h"

namespace game {

void StoreCardItemView::Setup(std::shared_ptr<StoreCardViewModel> model, PurchaseCallback onPurchase) {
  _item = std::move(model);
  _onPurchase = std::move(onPurchase);
  if (_buyBtn) {
    _buyBtn->onClick.Add([this] { OnClickPurchase(); });
  }
  LoadView();
}

void StoreCardItemView::LoadView() {
  if (!_item) {
    return;
  }
  if (_background) {
    _background->sprite = _item->cardBackground();
  }
  if (_icon) {
    _icon->sprite = _item->Icon();
    // Follows the sprite change, since the native size is that of the sprite now set.
    _icon->SetNativeSize();
    if (auto transform = _icon->sceneObject().GetComponent<engine::Transform>()) {
      // The scale is assigned, not multiplied, so repeated refreshes do not add up.
      const float scale = _item->IconScale();
      transform->SetLocalScale({scale, scale, scale});
    }
  }
  if (_titleTMP) {
    _titleTMP->text = _item->Title();
  }
  if (_titleBackground) {
    _titleBackground->color = _item->TitleColor();
  }
  if (_innerLight) {
    _innerLight->color = _item->InnerLightColor();
  }
  if (_detailTMP) {
    _detailTMP->sceneObject().SetActive(_item->HasExtraDetail());
    _detailTMP->color = _item->DetailColor();
    _detailTMP->text = _item->ExtraDetail();
  }
  if (_costTMP) {
    _costTMP->text = _item->Cost();
  }
}

void StoreCardItemView::OnClickPurchase() {
  if (!_item || !_onPurchase) {
    return;
  }
  if (_item->CardType() == StoreCardType::Coin) {
    // A real-money pack has no confirmation of ours: the store asks its own.
    if (_buyBtn) {
      _buyBtn->isOverrideClickAudio = true;
    }
    _onPurchase(*_item);
    return;
  }
  // The lambda holds its own reference to the model and its own callback, so it does not rely on
  // this card still existing or still showing the same item when the dialog is set up.
  std::shared_ptr<StoreCardViewModel> item = _item;
  PurchaseCallback onPurchase = _onPurchase;
  if (ScreenManager::Instance().ShowDialogSync<ConfirmPurchaseDialog>(
          DialogID_ConfirmPurchaseDialog, true, false,
          [item, onPurchase](ConfirmPurchaseDialog& dialog) { dialog.Setup(*item, onPurchase); })) {
    engine::Log::Debug("[StoreScreen] the purchase confirmation is open");
  }
}

}  // namespace game
