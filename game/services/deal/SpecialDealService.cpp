/*
 * Picks the special deal a town offers and takes it through expiry, purchase and claim. A refresh
 * lists the season's deals still to come; triggers then start the latest one whose condition is
 * met, or else the town's saved deal is brought back. The saved record is shared by town and item,
 * so marks set on the item reach the town's data. A paid deal blocks newer ones until it is
 * claimed. The history list decides which items may be bought or claimed, and one task on the game
 * clock ends an unpaid offer.
 */
#include "game/services/deal/SpecialDealService.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/DataManager.h"
#include "game/economy/BusinessService.h"
#include "game/economy/CharacterService.h"
#include "game/online/TrackHelper.h"
#include "game/online/TrackService.h"
#include "game/online/backend/LumoConfigCache.h"
#include "game/online/purchase/IAPHelper.h"
#include "game/services/AwardText.h"
#include "game/services/RewardUtils.h"
#include "game/services/ServiceContext.h"

namespace game {
namespace {

// The entry depends on whether an event town is in play, so it is looked up again at each use and
// not kept across a town switch.
const SpecialDealRemoteItemConfig* RemoteConfig(int id) {
  const LumoRemoteConfig& remote = LumoConfigCache::Instance().RemoteConfig();
  return remote.bonus_config ? remote.bonus_config->FindSpecialDealItemRemoteConfigByID(id, ServiceContext::InEventTown())
                             : nullptr;
}

}  // namespace

SpecialDealService::~SpecialDealService() { ServiceContext::CancelTask(_specialDealTimer); }

void SpecialDealService::Initialize() {
  RefreshSpecialDealStatus();
  BusinessService& businesses = BusinessService::Instance();
  // Businesses already active are hooked up by hand here; the event subscribed to below covers
  // later changes.
  HandleActiveBusinessChanged(businesses.ActiveBusinessesInMap());
  if (UserData* user = ServiceContext::Player()) {
    user->OnAscensionFinished.Add([] { SpecialDealService::Instance().HandleAscensionFinished(); });
    user->OnUpgradeableUnlocked.Add([](IUpgradeable& item) { SpecialDealService::Instance().HandleUpgradeableUnlocked(item); });
    user->OnContentChanged.Add([] { SpecialDealService::Instance().HandleOnContentChanged(); });
  }
  businesses.OnActiveBusinessesChanged.Add(
      [](const std::vector<Business*>& changed) { SpecialDealService::Instance().HandleActiveBusinessChanged(changed); });
}

void SpecialDealService::LogEvent(const char* name, const std::string& value) const {
  if (UserData* user = ServiceContext::Player()) {
    TrackService::Instance().LogEvent(name, TrackHelper::CommonEventKey(*user), value);
  }
}

// [Refresh]

void SpecialDealService::RefreshSpecialDealStatus() {
  _specialDealItemsWillCome.clear();
  _historyActivedDealItems.clear();
  const auto town = ServiceContext::CurrentTown();
  if (!town) {
    return;
  }
  // A deal still on offer stays purchasable across the refresh.
  if (_specialDealItem) {
    _historyActivedDealItems.push_back(_specialDealItem);
  }
  const int lastId = town->LastActiveSpecialDeal()->SpecialDealID();
  const int season = town->ActiveSeasonIndex();
  for (const SpecialDealLocalItemConfig& config : DataManager::Instance().SpecialDealLocalItemConfigs()) {
    // Ids order the deals: after deal 3, just 4 and higher can still come, while a last id of 0
    // lets the whole season in.
    const SpecialDealRemoteItemConfig* remote = RemoteConfig(config.SpecialDealID());
    if (config.LimitedSeason() == season && (lastId == 0 || lastId < config.SpecialDealID()) && remote &&
        remote->enable) {
      // The list keeps addresses, so the configuration entries must stay in place as long as it is
      // in use.
      _specialDealItemsWillCome.push_back(&config);
    }
  }
  // Triggers go first, so a newly met deal replaces an unpaid saved one. A paid saved deal makes
  // this call do nothing and is picked up below.
  RefreshSpecialDealFromWillCome();
  if (_specialDealItem) {
    return;
  }
  // The saved deal is looked up once per stay in a town; the flag is cleared on a switch.
  if (!_hasReadLastActiveSpecialDeal) {
    RefreshSpecialDealFromOld();
    _hasReadLastActiveSpecialDeal = true;
    if (_specialDealItem) {
      return;
    }
  }
  // Reached when no deal is on offer: a leftover task is dropped and the views learn that there is
  // nothing to show.
  DropExpiry();
  OnSpeicalDealStatusUpdate.Invoke();
}

bool SpecialDealService::IsTriggerMet(const SpecialDealLocalItemConfig& config) {
  switch (config.TriggerType()) {
    case SpecialDealTriggerType::TheBusinessCustomerRequirement: {
      // The condition reads "business#customers": "12#50" is met once business 12 has at least 50
      // customers. Any other number of parts, or a part that is no number, counts as not met.
      const std::vector<std::string_view> parts = AwardText::Split(config.TriggerCondition(), '#');
      const std::optional<int> businessId = parts.size() == 2 ? AwardText::ToInt(parts[0]) : std::nullopt;
      const std::optional<int> customers = parts.size() == 2 ? AwardText::ToInt(parts[1]) : std::nullopt;
      Business* business = businessId ? BusinessService::Instance().FindBusinessInMapById(*businessId) : nullptr;
      return business && customers && business->CustomerCount() >= *customers;
    }
    case SpecialDealTriggerType::TheCharacterRequirement: {
      const std::optional<int> characterId = AwardText::ToInt(config.TriggerCondition());
      Character* character = characterId ? CharacterService::Instance().FindCharacterById(*characterId) : nullptr;
      return character && character->IsUnlocked();
    }
  }
  return false;
}

bool SpecialDealService::IsPaidDealWaiting() const {
  const auto town = ServiceContext::CurrentTown();
  if (!town) {
    return false;
  }
  const auto record = town->LastActiveSpecialDeal();
  // A purchase still running counts as paid. If a new deal replaced the record meanwhile, the
  // completed purchase would no longer match the town's deal and would not be offered for its
  // claim.
  return (record->SpecialDealID() > 0 && record->HasPurchased() && !record->HasClaimed()) ||
         (_purchasingItem && _purchasingItem->SpecialDealData() == record);
}

void SpecialDealService::RefreshSpecialDealFromWillCome() {
  const auto town = ServiceContext::CurrentTown();
  if (!town || IsPaidDealWaiting()) {
    // A newer trigger waits until the paid deal is claimed.
    return;
  }
  // Searched from the back, so of several met triggers the one latest in the list wins.
  const auto met = std::find_if(_specialDealItemsWillCome.rbegin(), _specialDealItemsWillCome.rend(),
                                [](const SpecialDealLocalItemConfig* config) { return IsTriggerMet(*config); });
  if (met == _specialDealItemsWillCome.rend()) {
    return;
  }
  const SpecialDealLocalItemConfig& config = **met;
  // Looked up again because the configuration may have changed since the list was built.
  const SpecialDealRemoteItemConfig* remote = RemoteConfig(config.SpecialDealID());
  if (!remote) {
    return;
  }
  // A record of its own, so that an earlier item never reads or marks this deal's.
  auto record = std::make_shared<SpecialDealData>();
  record->SetSpecialDealID(config.SpecialDealID());
  record->SetExpiredDateTime(ServiceContext::UtcNow() + TimeSpan::FromSeconds(static_cast<double>(remote->duration_in_seconds)));
  record->SetHasClaimed(false);
  record->SetHasPurchased(false);
  town->SetLastActiveSpecialDeal(record);
  ArmExpiry(record->ExpiredDateTime());
  auto item = std::make_shared<SpecialDealItem>(record, *remote, config);
  _specialDealItem = item;
  _historyActivedDealItems.push_back(item);
  // The taken deal and every earlier one never come again in this town.
  _specialDealItemsWillCome.erase(_specialDealItemsWillCome.begin(), met.base());
  OnSpeicalDealStatusUpdate.Invoke();
}

// Needs a town; the caller has checked for one. An id of 0 or less means no deal was saved.
void SpecialDealService::RefreshSpecialDealFromOld() {
  const auto town = ServiceContext::CurrentTown();
  const auto record = town->LastActiveSpecialDeal();
  if (record->SpecialDealID() <= 0 || record->HasClaimed()) {
    return;
  }
  // A paid deal comes back until it is claimed, also after its offer time.
  if (!record->HasPurchased() && ServiceContext::UtcNow() >= record->ExpiredDateTime()) {
    return;
  }
  const SpecialDealRemoteItemConfig* remote = RemoteConfig(record->SpecialDealID());
  const SpecialDealLocalItemConfig* local = DataManager::Instance().FindSpecialDealLocalItemConfigById(record->SpecialDealID());
  // The record is left as it is, so the deal can return at a later look-up. Just the paid case is
  // logged, as the player is still owed a reward.
  if (!remote || !local) {
    if (record->HasPurchased()) {
      engine::Log::Error("[SpecialDealService] a paid deal " + std::to_string(record->SpecialDealID()) +
                         " has no configuration any more; it waits until it has one");
    }
    return;
  }
  // Built on the town's own record, so that a purchase mark lands in the town's data.
  auto item = std::make_shared<SpecialDealItem>(record, *remote, *local);
  _historyActivedDealItems.push_back(item);
  Offer(item);
}

// A paid deal has no deadline, so its task is dropped; an unpaid one gets the end stored in its
// record, not a fresh duration.
void SpecialDealService::Offer(const std::shared_ptr<SpecialDealItem>& item) {
  _specialDealItem = item;
  if (item->IsPaidAndUnclaimed()) {
    DropExpiry();
  } else {
    ArmExpiry(item->SpecialDealData()->ExpiredDateTime());
  }
  OnSpeicalDealStatusUpdate.Invoke();
}

void SpecialDealService::ArmExpiry(DateTime expiry) {
  ServiceContext::ArmTask(_specialDealTimer, ServiceContext::UtcNow(), expiry,
                          [] { SpecialDealService::Instance().OnSpecialDealExpired(); });
}

void SpecialDealService::DropExpiry() {
  ServiceContext::CancelTask(_specialDealTimer);
  // Letting go of the task makes the next ArmExpiry add a new one instead of re-arming this one.
  _specialDealTimer.reset();
}

void SpecialDealService::OnSpecialDealExpired() {
  if (_specialDealItem && _specialDealItem->IsPaidAndUnclaimed()) {
    return;  // paid: stays until claimed
  }
  // Just the offer ends. The record stays with the town and the item in the history, so a purchase
  // still running can complete.
  _specialDealItem.reset();
  OnSpeicalDealStatusUpdate.Invoke();
}

bool SpecialDealService::InHistory(const std::shared_ptr<SpecialDealItem>& item) const {
  return item && std::find(_historyActivedDealItems.begin(), _historyActivedDealItems.end(), item) !=
                     _historyActivedDealItems.end();
}

// [Purchase and claim]

void SpecialDealService::PurchaseSpecialDeal(const std::shared_ptr<SpecialDealItem>& item, PurchaseCallback callback) {
  if (!InHistory(item)) {
    return;
  }
  // An earlier deal may still be in the history but can no longer be bought; the caller is told by
  // a false result. An item outside the history is ignored without a callback.
  if (item != _specialDealItem) {
    engine::Log::Warning("[SpecialDealService] the deal is no longer on offer; buy the deal on offer instead");
    if (callback) {
      callback(false);
    }
    return;
  }
  LogEvent("click_iap", item->ProductId());
  // Set before the store is called, so that triggers firing during the purchase cannot replace
  // this deal. The callback holds the item as well, which keeps it alive past expiry or a town
  // switch.
  _purchasingItem = item;
  IAPHelper::Instance().Purchase(item->ProductId(), [item, callback = std::move(callback)](
                                                        bool success, const PurchasedProductInfo* product) {
    SpecialDealService& service = SpecialDealService::Instance();
    // Cleared before the refresh in the failure branch, which would otherwise still see a purchase
    // running and do nothing. Another item stored here meanwhile is left alone.
    if (service._purchasingItem == item) {
      service._purchasingItem.reset();
    }
    if (success && product) {
      // Always its own record: a purchase that completes after the offer time is still paid.
      item->SpecialDealData()->SetHasPurchased(true);
      const auto town = ServiceContext::CurrentTown();
      // Matches by record, not by id. If the player has moved to another town, the deal is only
      // marked as paid, and the saved record brings it back when its town is entered again.
      if (town && town->LastActiveSpecialDeal() == item->SpecialDealData()) {
        // A refresh after expiry empties the history. Without being put back, the paid item would
        // fail the check at the claim.
        if (!service.InHistory(item)) {
          service._historyActivedDealItems.push_back(item);
        }
        service.Offer(item);
      }
      service.LogEvent("success_buy_iap", item->ProductId());
      TrackService::Instance().LogIapPurchase(*product, item->NewPrice());
    } else {
      // Triggers met during the purchase were held back, so they get their chance now that it
      // failed.
      service.RefreshSpecialDealFromWillCome();
    }
    if (callback) {
      callback(success);
    }
  });
}

void SpecialDealService::ClaimSpecialDeal(const std::shared_ptr<SpecialDealItem>& item,
                                          const RewardConfirmedAction& confirm) {
  if (!InHistory(item) || !item->SpecialDealData()->HasPurchased() || !confirm) {
    return;
  }
  // The action captures the item, so the reward and marks belong to this deal whatever is on offer
  // when the player confirms.
  confirm(item->RewardInfo(), RewardUtils::ClaimOnce([item] {
            SpecialDealService& service = SpecialDealService::Instance();
            RewardUtils::ClaimReward(item->RewardInfo());
            // From here on, ClaimSpecialDeal stops at its history check for this item.
            std::erase(service._historyActivedDealItems, item);
            // Must be set before the refresh below, which starts nothing while the town's record
            // is paid and unclaimed.
            item->SpecialDealData()->SetHasClaimed(true);
            // If another deal is on offer, the running task belongs to that one and must stay.
            if (service._specialDealItem == item) {
              service.DropExpiry();
              service._specialDealItem.reset();
              service.OnSpeicalDealStatusUpdate.Invoke();
            }
            // A trigger held back by the paid deal may start now.
            service.RefreshSpecialDealFromWillCome();
          }));
}

// [Triggers and switches]

void SpecialDealService::HandleActiveBusinessChanged(const std::vector<Business*>& businesses) {
  // Both events can change the result of a customer trigger, so either one tries the waiting deals
  // again.
  for (Business* business : businesses) {
    const auto handler = [](Business&) { SpecialDealService::Instance().RefreshSpecialDealFromWillCome(); };
    business->OnCustomersAdded.Add(handler);
    business->OnBusinessBuilt.Add(handler);
  }
}

void SpecialDealService::HandleUpgradeableUnlocked(IUpgradeable& item) {
  // Other kinds are skipped because no trigger depends on them; businesses have their own
  // handlers.
  if (item.GetUpgradeableType() == UpgradeableType::Character) {
    RefreshSpecialDealFromWillCome();
  }
}

void SpecialDealService::HandleOnContentChanged() {
  // Both resets must come before the refresh: a kept item would enter the new town's history, and
  // a kept flag would stop that town's saved deal from being read.
  _hasReadLastActiveSpecialDeal = false;
  _specialDealItem.reset();
  RefreshSpecialDealStatus();
}

}  // namespace game
