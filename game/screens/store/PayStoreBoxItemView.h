#pragma once

#include "game/screens/store/StoreBoxItemView.h"

namespace game {

// The gold or legendary row, bought with gold coins through the box preview.
class PayStoreBoxItemView : public StoreBoxItemView {
 public:
  // The base setup; the box picture opens the preview as well.
  void Setup(CommonStoreBox& box, PurchaseCallback onPurchase) override;
  void RefreshActionButtonState() override;
  // The row's action opens the preview too: a paid box is never bought by a single tap.
  void OnActionButtonClicked() override { OnContentPreviewBtnClick(); }
  void OnContentPreviewBtnClick();
  // The preview's confirm: a box bought earlier opens without paying again.
  void OnBuyStoreBox();
};

}  // namespace game
