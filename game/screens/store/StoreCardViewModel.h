#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Transform.h"
#include "game/online/backend/LumoStoreItems.h"
#include "game/player/UserData.h"
#include "game/screens/store/StoreCardType.h"

namespace game {

// One product card of the store: every text, picture and colour of the card from its remote
// item, and its purchase through the shop service. Main thread only.
class StoreCardViewModel {
 public:
  using StoreItem = std::variant<TimeSkipConsumable, ColaConsumable, CoinIAP>;
  using Sprite = std::shared_ptr<const engine::Sprite>;
  // The HUD's currency fly (currency, amount, world start, delay in seconds), which keeps the
  // bar at its old value until the icons land. Filled in by the HUD; no fly while empty.
  using LootAnimation = std::function<void(UserData::Currency, double amount, engine::Vector3 from, float delay)>;

  StoreCardViewModel(StoreItem storeItem, engine::Ref<engine::Transform> lootTransform);

  static void SetLootAnimation(LootAnimation animation);

  StoreCardType CardType() const { return _cardType; }
  const StoreItem& Item() const { return storeItem; }

  Sprite cardBackground() const;
  Sprite Icon() const;
  float IconScale() const { return _cardType == StoreCardType::TimeSkip ? 0.5f : 1.0f; }
  engine::Color TitleColor() const;
  engine::Color InnerLightColor() const;
  engine::Color DetailColor() const;
  bool HasExtraDetail() const { return _cardType != StoreCardType::TimeSkip; }
  std::string ExtraDetail() const;
  std::string Title() const;
  std::string Cost() const;
  // The time skip's cash at the current revenue, or the cola or coins of the pack.
  double Amount() const;
  std::string PurchaseTip() const;
  // "4 Hours Later..." of a time skip; empty for the other kinds.
  std::string TimeDesc() const;
  bool CanAfford() const;
  // A time skip worth nothing would spend coins for no cash, so it is not for sale.
  bool CanBuy() const;
  // A real-money purchase that waits for the store's answer.
  bool IsPurchasePending() const { return *_purchasePending; }

  // Buys the card once: refused while a purchase of this card is pending and for a card that
  // cannot be bought. True when the purchase went through or was handed to the store.
  bool Claim();

 private:
  void OnClaimSuccess() const;
  const BaseStoreItem& Base() const;
  engine::Vector3 LootPosition() const;

  StoreItem storeItem;
  StoreCardType _cardType;
  engine::Ref<engine::Transform> _lootTransform;
  // Shared with the store's answer, which may come after this model is gone.
  std::shared_ptr<bool> _purchasePending = std::make_shared<bool>(false);
};

}  // namespace game
