#pragma once

#include <functional>
#include <memory>

#include "game/screens/store/PropCardView.h"
#include "game/services/shop/StoreGalleryCardInfo.h"
#include "game/ui/DialogBase.h"
#include "game/ui/IRefreshable.h"
#include "game/ui/UIButtonPro.h"

namespace game {

// A card of the store's card trade. With a callback a tap opens the trade dialog for it; without
// one it is the display-only copy inside that dialog.
class StoreTradeCardItem : public PropCardView, public IRefreshable {
 public:
  using ExchangeCallback = std::function<void(StoreGalleryCardInfo&, DialogBase&)>;

  engine::Ref<UIButtonPro> _btn;

  void Setup(std::shared_ptr<StoreGalleryCardInfo> exchangeInfo, ExchangeCallback onConfirm);
  void Refresh() override { RefreshProgress(); }
  // The offered prop's id, or -1 without an offer.
  int itemId() const;
  const std::shared_ptr<StoreGalleryCardInfo>& ExchangeInfo() const { return exchangeInfo; }
  void onClickCard();

 private:
  std::shared_ptr<StoreGalleryCardInfo> exchangeInfo;
  ExchangeCallback onClick;
};

}  // namespace game
