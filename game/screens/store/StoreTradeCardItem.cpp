/*
 * Fills a trade card from the gallery offer it shares and wires its button to open the trade
 * dialog. Setup picks the card face by prop type and stores the callback; a tap then hands both
 * offer and callback on to the dialog.
 */
#include "game/screens/store/StoreTradeCardItem.h"

#include "engine/core/Log.h"
#include "game/screens/store/StoreCardTradeDialog.h"
#include "game/ui/ScreenManager.h"

namespace game {

void StoreTradeCardItem::Setup(std::shared_ptr<StoreGalleryCardInfo> info, ExchangeCallback onConfirm) {
  exchangeInfo = std::move(info);
  onClick = std::move(onConfirm);
  if (exchangeInfo) {
    const auto& prop = exchangeInfo->StoreGalleryPropItemData();
    switch (prop->PropType()) {
      case PropType::BusinessCard: SetupByBusiness(prop->PropId()); break;
      case PropType::Character:
      case PropType::CharacterCard: SetupByCharacter(prop->PropId()); break;
      default: break;
    }
  }
  if (!_btn) {
    return;
  }
  _btn->SetInteractable(static_cast<bool>(onClick));
  // Clearing first keeps a repeated Setup from stacking handlers, which would run onClickCard
  // twice on one tap.
  _btn->onClick.Clear();
  if (onClick) {
    _btn->onClick.Add([this] { onClickCard(); });
  }
}

int StoreTradeCardItem::itemId() const { return exchangeInfo ? exchangeInfo->StoreGalleryPropItemData()->PropId() : -1; }

void StoreTradeCardItem::onClickCard() {
  if (!onClick || !exchangeInfo) {
    return;
  }
  // The local copies let the dialog's setup run without reaching back into this card.
  std::shared_ptr<StoreGalleryCardInfo> info = exchangeInfo;
  ExchangeCallback callback = onClick;
  if (ScreenManager::Instance().ShowDialogSync<StoreCardTradeDialog>(
          DialogId_StoreCardTradeDialog, true, false,
          [info, callback](StoreCardTradeDialog& dialog) { dialog.Setup(info, callback); })) {
    engine::Log::Debug("[StoreScreen] the card trade is open");
  }
}

}  // namespace game
