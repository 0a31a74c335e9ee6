#include "game/screens/store/StoreBoxItemView.h"

namespace game {

void StoreBoxItemView::Setup(CommonStoreBox& box, PurchaseCallback onPurchase) {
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
  if (_boxNameTMP) {
    _boxNameTMP->text = _box->BoxConfig().BoxName();
    _boxNameTMP->color = engine::Color::white();
  }
  RefreshActionButtonState();
}

void StoreBoxItemView::OpenBox() {
  if (_onPurchase && _box) {
    if (_boxConfirmBtn) {
      _boxConfirmBtn->isOverrideClickAudio = true;
    }
    _onPurchase(*_box);
  }
  RefreshActionButtonState();
}

}  // namespace game
