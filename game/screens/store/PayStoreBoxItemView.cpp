#include "game/screens/store/PayStoreBoxItemView.h"

#include "engine/core/Log.h"
#include "game/screens/lumobox/LumoBoxDialog.h"
#include "game/screens/store/LumoBoxPreviewDialog.h"
#include "game/screens/store/NotEnoughCoinDialog.h"
#include "game/services/ServiceContext.h"
#include "game/services/shop/ShopService.h"
#include "game/ui/ScreenManager.h"

namespace game {

void PayStoreBoxItemView::Setup(CommonStoreBox& box, PurchaseCallback onPurchase) {
  StoreBoxItemView::Setup(box, std::move(onPurchase));
  if (_contentPreviewBtn) {
    _contentPreviewBtn->onClick.Add([this] { OnContentPreviewBtnClick(); });
  }
}

void PayStoreBoxItemView::RefreshActionButtonState() {
  if (_box && _priceTMP) {
    _priceTMP->text = LumoBoxPreviewDialog::PriceText(*_box);
  }
}

void PayStoreBoxItemView::OnContentPreviewBtnClick() {
  ScreenManager& screens = ScreenManager::Instance();
  if (!_box || screens.GetDialog<LumoBoxDialog>(DialogID_LumoBoxDialog)) {
    return;
  }
  if (screens.ShowDialogSync<LumoBoxPreviewDialog>(DialogID_LumoBoxPreviewDialog, true, false,
                                                   [this](LumoBoxPreviewDialog& preview) {
                                                     preview.Setup(*_box, [this] { OnBuyStoreBox(); });
                                                   })) {
    engine::Log::Debug("[StoreScreen] the box preview is open");
  }
}

void PayStoreBoxItemView::OnBuyStoreBox() {
  if (!_box) {
    return;
  }
  if (_box->CanClaim()) {
    OpenBox();
    return;
  }
  UserData* user = ServiceContext::Player();
  if (user && user->CanAfford(UserData::Currency::Coins, _box->GetCoinsCost())) {
    if (ShopService::Instance().PurchaseStoreBox(*_box)) {
      OpenBox();
    }
    return;
  }
  NotEnoughCoinDialog::ShowLackCoin();
}

}  // namespace game
