/*
 * Runs the confirmation dialog for trading colas for a card. Setup binds the offer, draws it and
 * subscribes to two events: the store's gallery change, which rebinds the offer, and the player's
 * card change, which redraws progress. A confirm tap calls the trade callback given to Setup and
 * then redraws the card and price. Both subscriptions are held as tokens, where 0 means not
 * subscribed, and are released when the dialog closes.
 */
#include "game/screens/store/StoreCardTradeDialog.h"

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Transform.h"
#include "game/screens/store/StoreScreen.h"
#include "game/screens/store/StoreTemplates.h"
#include "game/services/ServiceContext.h"
#include "game/ui/GraphicMixedUtil.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/ViewBuilder.h"

namespace game {

void StoreCardTradeDialog::Setup(std::shared_ptr<StoreGalleryCardInfo> card, StoreTradeCardItem::ExchangeCallback onConfirm) {
  info = std::move(card);
  onPurchase = std::move(onConfirm);
  LoadView();
  // Once: a refresh rebinds the card but never subscribes again.
  _store = engine::Ref<StoreScreen>(dynamic_cast<StoreScreen*>(ScreenManager::Instance().StoreScreen().Get()));
  // The cast gives null when the current store screen is absent or of another type; the dialog
  // then works without following the gallery.
  if (_store && _exchangeToken == 0) {
    _exchangeToken = _store->OnExchangeCardInfoChanged.Add([self = engine::Ref<StoreCardTradeDialog>(this)](StoreExchangeGallery& gallery) {
      if (self) {
        self->OnExchangeCardInfoChanged(gallery);
      }
    });
  }
  UserData* user = ServiceContext::Player();
  if (user && _cardChangedToken == 0) {
    _cardChangedToken = user->OnUpgradeableCardChanged.Add([self = engine::Ref<StoreCardTradeDialog>(this)](IUpgradeable& changed) {
      if (self) {
        self->OnUpgradeableCardChanged(changed);
      }
    });
  }
  if (_confirmBtn) {
    // Cleared first, so a second Setup does not make one tap trade twice.
    _confirmBtn->onClick.Clear();
    _confirmBtn->onClick.Add([this] { OnClickPurchase(); });
  }
  if (_closeBtn) {
    _closeBtn->onClick.Clear();
    _closeBtn->onClick.Add([this] { Close(); });
  }
}

// The card object is created on the first successful call and reused afterwards; later calls only
// rebind it to the current info.
void StoreCardTradeDialog::LoadView() {
  if (!_cardItem && characterRoot && _characterCardResourcesReferencePrefab.IsAssetPathAssigned()) {
    if (engine::Ref<engine::SceneObject> card = engine::Templates::Instantiate(_characterCardResourcesReferencePrefab.path(), characterRoot)) {
      card->GetComponent<engine::Transform>()->SetLocalScale({characterScale, characterScale, characterScale});
      _cardItem = card->GetComponent<StoreTradeCardItem>();
    }
  }
  if (_cardItem) {
    // The empty callback leaves trading to this dialog's confirm button.
    _cardItem->Setup(info, {});
  }
  // The title is copied from the card's own name label, so this has to follow the card's Setup.
  if (titleTMP && _cardItem && _cardItem->_cardItemName) {
    titleTMP->text = _cardItem->_cardItemName->text;
  }
  ShowPrice();
}

void StoreCardTradeDialog::ShowPrice() {
  if (priceTMP && info) {
    // A price of 120 becomes "<sprite=4>120" before the mixed text and graphics formatting.
    priceTMP->text = GraphicMixedUtil::GraphicMixedFormat(engine::Format(PriceFormat, info->CurrentExchangeWithColaAmount()),
                                                          GraphicMixedType::All);
  }
}

void StoreCardTradeDialog::OnClickPurchase() {
  if (IsClosed() || !info || !onPurchase) {
    return;
  }
  // A copy: the trade may close and destroy this dialog.
  const std::shared_ptr<StoreGalleryCardInfo> card = info;
  // The callback is copied too, because destroying the dialog during the call would otherwise
  // destroy the function being run.
  const StoreTradeCardItem::ExchangeCallback purchase = onPurchase;
  engine::Ref<StoreCardTradeDialog> self(this);
  purchase(*card, *this);
  // self is tested before any member is touched, as the dialog may no longer exist. If it does,
  // the card and price are redrawn because the trade can change both.
  if (self && _cardItem) {
    _cardItem->Refresh();
    ShowPrice();
  }
}

void StoreCardTradeDialog::OnExchangeCardInfoChanged(StoreExchangeGallery& gallery) {
  if (IsClosed() || !info) {
    return;
  }
  for (const std::shared_ptr<StoreGalleryCardInfo>& offered : gallery.StoreGalleryCardInfos()) {
    // Offers are compared by prop, not by pointer, since a refreshed gallery may hold new objects
    // for the same card. The first match replaces info, so the next trade uses the new offer and
    // its price.
    if (offered && offered->StoreGalleryPropItemData()->IsSameProp(*info->StoreGalleryPropItemData())) {
      info = offered;
      LoadView();
      return;
    }
  }
}

void StoreCardTradeDialog::OnUpgradeableCardChanged(IUpgradeable& upgradeable) {
  // The event reports any upgradeable of the player; only the one shown here matters. The price
  // does not depend on progress, so just the card is redrawn.
  if (_cardItem && _cardItem->itemId() == upgradeable.GetUpgradeableId()) {
    _cardItem->Refresh();
  }
}

// Zeroing the tokens makes a second call harmless and lets a later Setup subscribe again. They are
// reset even when the store or the player is already gone.
void StoreCardTradeDialog::Unsubscribe() {
  if (_store && _exchangeToken != 0) {
    _store->OnExchangeCardInfoChanged.Remove(_exchangeToken);
  }
  _exchangeToken = 0;
  if (UserData* user = ServiceContext::Player(); user && _cardChangedToken != 0) {
    user->OnUpgradeableCardChanged.Remove(_cardChangedToken);
  }
  _cardChangedToken = 0;
}

void StoreCardTradeDialog::OnClosed(DialogBase& dialog) {
  DialogBase::OnClosed(dialog);
  Unsubscribe();
  engine::Log::Debug("[StoreScreen] the card trade closed");
}

// Creates the widgets and fills the dialog's references to them. The dialog component comes first
// because Panel writes the title label through its field. The card itself is not built here:
// storing its template path lets LoadView instantiate it under CharacterRoot.
void StoreCardTradeDialog::BuildTemplate(engine::SceneObject& root) {
  engine::Ref<StoreCardTradeDialog> dialog = ViewBuilder::Dialog<StoreCardTradeDialog>(root, DialogId_StoreCardTradeDialog);
  engine::Ref<engine::SceneObject> content = ViewBuilder::Panel(root, {820, 1040}, "", &dialog->titleTMP);
  dialog->characterRoot = ViewBuilder::Child(*content, "CharacterRoot", {0, 60}, {310, 440});
  dialog->_characterCardResourcesReferencePrefab._path = StoreTemplates::TradeCardPath;
  dialog->priceTMP = ViewBuilder::Label(*content, "Price", {0, -250}, {600, 90}, 64, ViewBuilder::InkColor);
  dialog->_confirmBtn = ViewBuilder::TextButton(*content, "ConfirmBtn", {0, -390}, {360, 120}, ViewBuilder::ConfirmColor, "Trade");
  dialog->_closeBtn = ViewBuilder::TextButton(*content, "CloseBtn", {360, 470}, {90, 90}, ViewBuilder::CloseColor, "X");
}

}  // namespace game
