#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/core/ResourcesReferencePrefab.h"
#include "game/player/IUpgradeable.h"
#include "game/screens/store/StoreTradeCardItem.h"
#include "game/services/shop/StoreExchangeGallery.h"
#include "game/ui/DialogBase.h"
#include "game/ui/UIButtonPro.h"

namespace game {

class StoreScreen;

// The confirmation of one card trade: the card, its name and its current cola price. It stays
// open for further trades, follows the gallery's refreshes while its card is still offered, and
// closes when the card is no longer offered.
class StoreCardTradeDialog : public DialogBase {
 public:
  static constexpr float characterScale = 1.0f;
  static constexpr const char* PriceFormat = "<sprite=4>{0}";

  engine::Ref<UIButtonPro> _confirmBtn;
  engine::Ref<UIButtonPro> _closeBtn;
  engine::Ref<engine::Text> titleTMP;
  engine::Ref<engine::Text> priceTMP;
  engine::Ref<engine::SceneObject> characterRoot;
  ResourcesReferencePrefab _characterCardResourcesReferencePrefab;

  static void BuildTemplate(engine::SceneObject& root);

  void Setup(std::shared_ptr<StoreGalleryCardInfo> info, StoreTradeCardItem::ExchangeCallback onConfirm);
  void OnClickPurchase();
  // Rebinds to the same prop when the gallery still offers it; a closing dialog does nothing.
  void OnExchangeCardInfoChanged(StoreExchangeGallery& gallery);
  void OnUpgradeableCardChanged(IUpgradeable& upgradeable);
  const std::shared_ptr<StoreGalleryCardInfo>& Info() const { return info; }
  engine::Ref<StoreTradeCardItem> CardItem() const { return _cardItem; }

 protected:
  void OnClosed(DialogBase& dialog) override;

 private:
  void LoadView();
  void ShowPrice();
  void Unsubscribe();

  std::shared_ptr<StoreGalleryCardInfo> info;
  StoreTradeCardItem::ExchangeCallback onPurchase;
  engine::Ref<StoreTradeCardItem> _cardItem;
  engine::Ref<StoreScreen> _store;
  engine::Event<StoreExchangeGallery&>::Token _exchangeToken = 0;
  engine::Event<IUpgradeable&>::Token _cardChangedToken = 0;
};

}  // namespace game
