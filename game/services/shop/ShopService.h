#pragma once

#include <functional>
#include <map>
#include <memory>

#include "engine/core/Event.h"
#include "game/core/Singleton.h"
#include "game/core/config/LumoBoxType.h"
#include "game/online/backend/LumoStoreItems.h"
#include "game/online/backend/MapItemBonusConfig.h"
#include "game/services/RewardConfirmedAction.h"
#include "game/services/shop/CommonStoreBox.h"
#include "game/services/shop/FreeBox.h"
#include "game/services/shop/GoldBox.h"
#include "game/services/shop/LegendaryBox.h"
#include "game/services/shop/StoreExchangeGallery.h"

namespace game {

// The model behind the store: the boxes of the town in play (made once their features are
// unlocked), their purchase for gold coins and their claim, cola and time skips for coins,
// the real-money coin packs and cola offer, and the exchange gallery. Main thread only.
class ShopService : public Singleton<ShopService> {
 public:
  using PurchaseResult = std::function<void(bool success)>;

  void Initialize();
  void HandleAscensionFinished();
  // The town switch: every box lets go of its countdown and is dropped.
  void ResetOnContentChanged();

  // [Boxes] None while the box's feature is locked or its definition is missing.
  FreeBox* CreateFreeBoxIfNotExist();
  // The free box as the red dots read it, sharing the box's life; none while it is locked.
  std::shared_ptr<IClaimableFreeBox> GetClaimableFreeBox();
  GoldBox* CreateGoldBoxIfNotExist();
  LegendaryBox* CreateLegendaryBoxIfNotExist();
  CommonStoreBox* GenerateStoreBox(LumoBoxType type);
  // Pays the box's coins and marks it claimable. False without effect when the coins do not
  // cover it, and for a box bought earlier that waits to be opened.
  bool PurchaseStoreBox(CommonStoreBox& box);
  // Draws the reward once and hands it with the claim to the action. False for a box that
  // cannot be opened now, that this service does not hold, or without an action.
  bool TryClaimLumoBox(CommonStoreBox& box, const RewardConfirmedAction& rewardConfirmedAction);

  // [Exchanges for coins]
  bool BuyTimeSkipProp(const TimeSkipConsumable& pack);
  bool BuyColas(const ColaConsumable& pack);

  // [Real-money purchases] The goods are credited on the store's answer, then the purchase
  // is reported for the backend check.
  void PurchaseCoins(const CoinIAP& pack, PurchaseResult purchaseResult);
  // The town's one-time offer while it is unlocked and not yet bought.
  const StoreColaOffer* GetColaOfferInfo() const;
  void PurchaseColaOffer(PurchaseResult purchaseResult);

  // [Exchange gallery] None while locked; made once and kept.
  StoreExchangeGallery* CreateExchangeGalleryIfNotExist();

  engine::Event<CommonStoreBox&> OnStoreBoxOpened;

 private:
  template <class Box>
  Box* CreateIfUnlocked(bool unlocked, LumoBoxType type);
  void RunClaim(const std::shared_ptr<CommonStoreBox>& box, const std::shared_ptr<RewardInfo>& reward);
  void LogEvent(const char* name, const std::string& value) const;

  std::map<LumoBoxType, std::shared_ptr<CommonStoreBox>> _storeBoxDictionary;
  std::unique_ptr<StoreExchangeGallery> _storeExchangeGallery;
};

}  // namespace game
