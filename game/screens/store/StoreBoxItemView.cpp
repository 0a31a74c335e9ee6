/*
 * Fills the common part of a box row and passes its purchase on to the screen. Setup stores the
 * box and callback and then loads the view, while subclasses supply the button's state and the
 * meaning of a tap. OpenBox is the step that reaches the callback.
 */
#include "game/screens/store/StoreBoxItemView.h"

#include "game/ui/UIConfigService.h"
#include "game/ui/settings/StoreSetting.h"

namespace game {

void StoreBoxItemView::Setup(CommonStoreBox& box, PurchaseCallback onPurchase) {
  // Not owned: the box has to outlive the row or be replaced by another Setup.
  _box = &box;
  _onPurchase = std::move(onPurchase);
  if (_boxConfirmBtn) {
    _boxConfirmBtn->onClick.Add([this] { OnActionButtonClicked(); });
  }
  LoadView();
}

void StoreBoxItemView::LoadView() {
  if (!_box) {
    return;
  }
  const auto store = UIConfigService::Instance().StoreSetting();
  if (_background && store) {
    _background->sprite = store->GetBoxBackgroundByType(_box->GetBoxType());
  }
  if (_boxIcon && store) {
    _boxIcon->sprite = store->GetBoxIconByType(_box->GetBoxType());
  }
  if (_boxContentTMP) {
    _boxContentTMP->text = ContentText(*_box);
  }
  if (_boxNameTMP) {
    _boxNameTMP->text = _box->BoxConfig().BoxName();
    _boxNameTMP->color = engine::Color::white();
  }
  // Comes last, when the box and the common widgets are already set for the subclass.
  RefreshActionButtonState();
}

std::string StoreBoxItemView::ContentText(CommonStoreBox& box) {
  const std::optional<ChanceOfGettingInfo> info = box.ChanceOfGettingInfo();
  // A box without chance info yields just the "Up To" line.
  return "Up To\n" + (info ? StoreSetting::BoxContent(*info, false) : std::string());
}

void StoreBoxItemView::OpenBox() {
  if (_onPurchase && _box) {
    if (_boxConfirmBtn) {
      _boxConfirmBtn->isOverrideClickAudio = true;
    }
    _onPurchase(*_box);
  }
  // Runs after the callback so the button reflects a claim made inside it. It runs even when no
  // box is set, so an override has to cope with a null _box.
  RefreshActionButtonState();
}

}  // namespace game
