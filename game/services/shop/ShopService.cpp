/*
 * Sells and opens the store's boxes and runs its exchanges and real-money purchases. Boxes are
 * made on first request and held by type until the town changes; the exchange gallery stays and is
 * refreshed instead. A paid box goes through two steps: PurchaseStoreBox takes the coins and sets
 * a claimable flag in the town's store record, then TryClaimLumoBox draws the reward and hands it
 * out with a claim that ends in RunClaim, which clears the flag. Real-money goods are credited in
 * the purchase callback.
 */
#include "game/services/shop/ShopService.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "game/core/DataManager.h"
#include "game/economy/BusinessService.h"
#include "game/online/TrackHelper.h"
#include "game/online/TrackService.h"
#include "game/online/backend/LumoConfigCache.h"
#include "game/online/purchase/IAPHelper.h"
#include "game/services/GoalService.h"
#include "game/services/RewardUtils.h"
#include "game/services/ServiceContext.h"
#include "game/services/shop/LumoBoxTypeMethod.h"
#include "game/services/trade/TradeService.h"

namespace game {

// Needs the player data to exist already; without it nothing is subscribed.
void ShopService::Initialize() {
  UserData* user = ServiceContext::Player();
  if (!user) {
    return;
  }
  user->OnAscensionFinished.Add([] { ShopService::Instance().HandleAscensionFinished(); });
  user->OnContentChanged.Add([] { ShopService::Instance().ResetOnContentChanged(); });
}

void ShopService::HandleAscensionFinished() {
  if (_storeExchangeGallery) {
    _storeExchangeGallery->RefreshGalleryState();
  }
}

void ShopService::ResetOnContentChanged() {
  for (auto& [type, box] : _storeBoxDictionary) {
    // A pending claim may still share a box and keep it alive after the clear, so its countdown is
    // stopped explicitly.
    box->Reset();
  }
  _storeBoxDictionary.clear();
  // The gallery object is kept across the switch, so pointers to it stay valid while box pointers
  // do not.
  if (_storeExchangeGallery) {
    _storeExchangeGallery->RefreshGalleryState();
  }
}

void ShopService::LogEvent(const char* name, const std::string& value) const {
  if (UserData* user = ServiceContext::Player()) {
    TrackService::Instance().LogEvent(name, TrackHelper::CommonEventKey(*user), value);
  }
}

// [Boxes]

template <class Box>
Box* ShopService::CreateIfUnlocked(bool unlocked, LumoBoxType type) {
  // The lock is checked before the held boxes, so a box made earlier is not handed out while its
  // feature is locked.
  if (!unlocked) {
    return nullptr;
  }
  const auto held = _storeBoxDictionary.find(type);
  // A missing definition gives null here too, as the cast passes null through.
  return dynamic_cast<Box*>(held != _storeBoxDictionary.end() ? held->second.get() : GenerateStoreBox(type));
}

FreeBox* ShopService::CreateFreeBoxIfNotExist() {
  UserData* user = ServiceContext::Player();
  return CreateIfUnlocked<FreeBox>(user && user->FeatureSwitcher()->IsFreeBoxUnlocked(), LumoBoxType::StoreFree);
}

std::shared_ptr<IClaimableFreeBox> ShopService::GetClaimableFreeBox() {
  FreeBox* box = CreateFreeBoxIfNotExist();
  if (box == nullptr) {
    return nullptr;
  }
  // Shares the held box's ownership, so the red dots' weak hold ends with the box.
  return std::shared_ptr<IClaimableFreeBox>(_storeBoxDictionary.at(LumoBoxType::StoreFree), &box->Claimable());
}

GoldBox* ShopService::CreateGoldBoxIfNotExist() {
  UserData* user = ServiceContext::Player();
  return CreateIfUnlocked<GoldBox>(user && user->FeatureSwitcher()->IsGoldBoxUnlocked(), LumoBoxType::StoreGold);
}

LegendaryBox* ShopService::CreateLegendaryBoxIfNotExist() {
  UserData* user = ServiceContext::Player();
  return CreateIfUnlocked<LegendaryBox>(user && user->FeatureSwitcher()->IsLegendaryBoxUnlocked(),
                                        LumoBoxType::StoreLegendary);
}

// Makes a new box on each call and replaces the one held under that type, so a raw pointer to the
// earlier box must not be used afterwards. CreateIfUnlocked calls it only when none is held.
CommonStoreBox* ShopService::GenerateStoreBox(LumoBoxType type) {
  if (!LumoBoxTypeMethod::IsStoreBox(type)) {
    return nullptr;
  }
  const BoxConfig* config = DataManager::Instance().FindStoreBoxItemConfigByType(type);
  if (!config) {
    return nullptr;
  }
  std::shared_ptr<CommonStoreBox> box;
  switch (type) {
    case LumoBoxType::StoreFree: box = std::make_shared<FreeBox>(*config); break;
    case LumoBoxType::StoreGold: box = std::make_shared<GoldBox>(*config); break;
    case LumoBoxType::StoreLegendary: box = std::make_shared<LegendaryBox>(*config); break;
    default: return nullptr;
  }
  _storeBoxDictionary[type] = box;
  return box.get();
}

// Only takes payment and sets the flag; the reward is drawn later in TryClaimLumoBox. A box that
// costs nothing passes the check for an earlier purchase and sets no flag.
bool ShopService::PurchaseStoreBox(CommonStoreBox& box) {
  UserData* user = ServiceContext::Player();
  if (!user) {
    return false;
  }
  // For a paid box CanClaim means bought but not opened, so a second payment would buy nothing.
  if (box.GetCoinsCost() > 0 && box.CanClaim()) {
    engine::Log::Warning(engine::Format("[ShopService] {0} was bought and waits to be opened; open it instead of buying it again",
                                        box.BoxConfig().BoxName()));
    return false;
  }
  const int cost = box.GetCoinsCost();
  if (!user->CanAfford(UserData::Currency::Coins, cost)) {
    return false;
  }
  user->SpendCurrency(UserData::Currency::Coins, cost);
  const auto store = ServiceContext::CurrentTown()->StoreData();
  if (box.GetBoxType() == LumoBoxType::StoreGold) {
    store->SetCanClaimGoldBox(true);
    LogEvent("buy_boxes", "gold_box");
  } else if (box.GetBoxType() == LumoBoxType::StoreLegendary) {
    store->SetCanClaimLegendaryBox(true);
    LogEvent("buy_boxes", "legendary_box");
  }
  return true;
}

// True means the reward and the claim were handed to the action, not that the claim has run. The
// checks come before the draw, so a refused box draws nothing.
bool ShopService::TryClaimLumoBox(CommonStoreBox& box, const RewardConfirmedAction& rewardConfirmedAction) {
  if (!box.CanClaim()) {
    return false;
  }
  // Checks the stored opening time besides the timer task: opened at 10:00 in the main town, the
  // box is refused before 14:00. A box never opened has the minimum date and passes.
  if (auto* freeBox = dynamic_cast<FreeBox*>(&box); freeBox && ServiceContext::UtcNow() < freeBox->NextAvailableOpenTime()) {
    return false;
  }
  // Matches by address, so a box replaced or dropped since the caller got it is refused.
  const auto held = std::find_if(_storeBoxDictionary.begin(), _storeBoxDictionary.end(),
                                 [&](const auto& entry) { return entry.second.get() == &box; });
  if (held == _storeBoxDictionary.end()) {
    engine::Log::Error("Claiming not exist store box!!!");
    return false;
  }
  if (!rewardConfirmedAction) {
    engine::Log::Warning("[ShopService] a box claim needs an action that shows the reward and runs the claim");
    return false;
  }
  // Each read can draw anew, so this one result is both shown and granted.
  const std::shared_ptr<RewardInfo> reward = box.RewardInfo();
  // The claim may run after the box has left the dictionary; this share keeps it alive until then.
  std::shared_ptr<CommonStoreBox> kept = held->second;
  rewardConfirmedAction(reward, RewardUtils::ClaimOnce([kept, reward] { ShopService::Instance().RunClaim(kept, reward); }));
  return true;
}

void ShopService::RunClaim(const std::shared_ptr<CommonStoreBox>& box, const std::shared_ptr<RewardInfo>& reward) {
  // For the free box this stamps the opening and restarts the countdown. The reward was drawn
  // before, so the new stamp does not cut its waiting bonus.
  box->Claim();
  RewardUtils::ClaimReward(reward);
  GoalService::Instance().OnBuyProp(box->GetPropId());
  // Listeners run before the flags below are cleared, so a gold or legendary box still reads as
  // claimable to them.
  OnStoreBoxOpened.Invoke(*box);
  const auto town = ServiceContext::CurrentTown();
  if (!town) {
    return;
  }
  const auto store = town->StoreData();
  // A claim without a reward falls back on the box's own type, so the flags are still updated.
  switch (reward ? reward->LumoBoxType : box->GetBoxType()) {
    case LumoBoxType::StoreLegendary:
      store->SetCanClaimLegendaryBox(false);
      break;
    case LumoBoxType::StoreFree:
      if (store->IsFirstOpenFreeBox()) {
        store->SetIsFirstOpenFreeBox(false);
      }
      LogEvent("claim_freebox", TrackHelper::CommonEventValue);
      break;
    case LumoBoxType::StoreGold:
      store->SetCanClaimGoldBox(false);
      // Clearing this moves the gold box from the special award to the normal one for later
      // openings.
      if (store->IsFirstOpenGoldBox()) {
        store->SetIsFirstOpenGoldBox(false);
      }
      break;
    default:
      break;
  }
}

// [Exchanges for coins]

bool ShopService::BuyTimeSkipProp(const TimeSkipConsumable& pack) {
  // Nothing is changed unless the coins cover the pack.
  UserData* user = ServiceContext::Player();
  if (!user || !user->CanAfford(UserData::Currency::Coins, pack.need_coins)) {
    return false;
  }
  user->SpendCurrency(UserData::Currency::Coins, pack.need_coins);
  BusinessService& businesses = BusinessService::Instance();
  const double hours = pack.skip_hours;
  // The skipped time is paid as cash at the current rate: 5 per second over 2 hours gives 5 * 2 *
  // 3600 = 36000. The rate is read before the businesses are moved ahead.
  user->AddCurrency(UserData::Currency::Cash, businesses.BusinessesPerSecondRevenue() * hours * 3600.0);
  for (Business* business : businesses.ActiveBusinessesInMap()) {
    business->SkipTime(static_cast<float>(pack.skip_hours));
  }
  // The gallery exists only once it has been asked for; before that it has no time to skip.
  if (_storeExchangeGallery) {
    _storeExchangeGallery->SkipTime(static_cast<float>(pack.skip_hours));
  }
  TradeService::Instance().SkipTime(static_cast<float>(pack.skip_hours));
  LogEvent("buy_timewarps", engine::Format("skip_{0}_in_hours", pack.skip_hours));
  return true;
}

bool ShopService::BuyColas(const ColaConsumable& pack) {
  UserData* user = ServiceContext::Player();
  if (!user || !user->CanAfford(UserData::Currency::Coins, pack.need_coins)) {
    return false;
  }
  user->SpendCurrency(UserData::Currency::Coins, pack.need_coins);
  user->AddCurrency(UserData::Currency::Cola, pack.reward_colas);
  LogEvent("buy_colas", engine::Format("colas_{0}", pack.reward_colas));
  return true;
}

// [Real-money purchases]

void ShopService::PurchaseCoins(const CoinIAP& pack, PurchaseResult purchaseResult) {
  // The click is logged before the store answers, so it also counts purchases that fail or are
  // cancelled.
  LogEvent("click_iap", pack.product_id);
  // The pack is captured by copy because the answer may come after the caller's object is gone.
  IAPHelper::Instance().Purchase(
      pack.product_id, [pack, purchaseResult = std::move(purchaseResult)](bool success, const PurchasedProductInfo* product) {
        if (success && product) {
          ShopService& shop = ShopService::Instance();
          shop.LogEvent("success_buy_iap", pack.product_id);
          if (UserData* user = ServiceContext::Player()) {
            user->AddCurrency(UserData::Currency::Coins, pack.reward_coins);
          }
          TrackService::Instance().LogIapPurchase(*product, pack.price);
        }
        // Runs last, so on success the caller already finds the coins credited.
        if (purchaseResult) {
          purchaseResult(success);
        }
      });
}

// Null while the feature is locked, once this town's offer is taken, or without a remote bonus
// config. Each town has its own banner and its own taken flag.
const StoreColaOffer* ShopService::GetColaOfferInfo() const {
  const auto town = ServiceContext::CurrentTown();
  UserData* user = ServiceContext::Player();
  if (!user || !user->FeatureSwitcher()->IsOfferOfColaUnlocked() || town->StoreData()->HasGotColaOffer()) {
    return nullptr;
  }
  const LumoRemoteConfig& remote = LumoConfigCache::Instance().RemoteConfig();
  return remote.bonus_config ? remote.bonus_config->store_banner(ServiceContext::InEventTown()) : nullptr;
}

void ShopService::PurchaseColaOffer(PurchaseResult purchaseResult) {
  const StoreColaOffer* found = GetColaOfferInfo();
  if (!found) {
    // Without an offer the caller gets its answer at once, and no purchase is started.
    if (purchaseResult) {
      purchaseResult(false);
    }
    return;
  }
  // A copy, so the product, amount and price stay those of the click even if the remote config
  // changes before the answer.
  const StoreColaOffer offer = *found;
  // The offer is taken in the town it was bought in, also when the answer comes after a switch.
  const auto store = ServiceContext::CurrentTown()->StoreData();
  LogEvent("click_iap", offer.product_id);
  IAPHelper::Instance().Purchase(offer.product_id, [offer, store, purchaseResult = std::move(purchaseResult)](
                                                       bool success, const PurchasedProductInfo* product) {
    if (success && product) {
      ShopService::Instance().LogEvent("success_buy_iap", offer.product_id);
      // From here on GetColaOfferInfo returns null for that town. A failed purchase leaves the
      // flag alone, so the offer stays open.
      store->SetHasGotColaOffer(true);
      if (UserData* user = ServiceContext::Player()) {
        user->AddCurrency(UserData::Currency::Cola, offer.reward_colas);
      }
      TrackService::Instance().LogIapPurchase(*product, offer.price);
    }
    if (purchaseResult) {
      purchaseResult(success);
    }
  });
}

// [Exchange gallery]

StoreExchangeGallery* ShopService::CreateExchangeGalleryIfNotExist() {
  // The lock is checked on each call, so a gallery already made is also withheld while the feature
  // is locked.
  UserData* user = ServiceContext::Player();
  if (!user || !user->FeatureSwitcher()->IsStoreExchangeGalleryUnlocked()) {
    return nullptr;
  }
  if (!_storeExchangeGallery) {
    _storeExchangeGallery = std::make_unique<StoreExchangeGallery>();
  }
  return _storeExchangeGallery.get();
}

}  // namespace game
