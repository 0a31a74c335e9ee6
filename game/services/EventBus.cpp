/*
 * Turns season and goal progress into feature unlocks. Each entry point picks the features that
 * are due and passes them to one helper, which tests the saved flag, sets it and then announces
 * the unlock. Because the flag guards the announcement, the entry points can be called again for
 * the same season or goal, as happens whenever the goals are rebuilt.
 */
#include "game/services/EventBus.h"

#include "game/core/DataManager.h"
#include "game/economy/EconomyContext.h"
#include "game/player/UserData.h"
#include "game/services/AwardText.h"
#include "game/services/GoalSubItem.h"

namespace game {

namespace {

using Getter = bool (FeatureSwitcher::*)();
using Setter = void (FeatureSwitcher::*)(bool);

// Sets the flag and raises the unlock, once; false when it was already set.
bool Unlock(Getter isUnlocked, Setter set, EventType type) {
  UserData* user = EconomyContext::Current().userData;
  if (!user) {
    return false;
  }
  // Getter and setter are member pointers to the same flag, so a caller must pass a matching pair
  // along with that flag's event type.
  const auto features = user->FeatureSwitcher();
  if (((*features).*isUnlocked)()) {
    return false;
  }
  ((*features).*set)(true);
  // Announced after the flag is set, so that handlers find the feature open and a nested call for
  // it ends at the test above.
  EventBus::Instance().HandleNewEventUnlocked(type);
  return true;
}

// Without a user this reads as unlocked, so a caller that asks first does not choose an unlock
// that could not be saved.
bool IsUnlocked(Getter isUnlocked) {
  UserData* user = EconomyContext::Current().userData;
  return !user || ((*user->FeatureSwitcher()).*isUnlocked)();
}

// A PropPurchase goal names its box by id in the parameter text. Null when the text is no whole
// number or no box has that id.
const BoxConfig* GoalBox(const GoalItemConfig& config) {
  const auto id = AwardText::ToInt(config.Parameter());
  return id ? DataManager::Instance().FindStoreBoxItemConfigById(*id) : nullptr;
}

}  // namespace

void EventBus::OnEnterNextSeason(std::int32_t seasonIndex) {
  // The tests are lower bounds and independent of each other, so a later season also catches up on
  // missed flags: entering season 5 opens the features of 2, 4 and 5 that are still closed.
  if (seasonIndex >= 4) {
    Unlock(&FeatureSwitcher::IsFreeBonusUnlocked, &FeatureSwitcher::SetIsFreeBonusUnlocked,
           EventType::FREE_BONUS_UNLOCKED);
  }
  if (seasonIndex >= 5) {
    Unlock(&FeatureSwitcher::IsMapTradeUnlocked, &FeatureSwitcher::SetIsMapTradeUnlocked,
           EventType::MAP_TRADE_UNLOCKED);
  }
  if (seasonIndex >= 2) {
    Unlock(&FeatureSwitcher::IsStoreExchangeGalleryUnlocked, &FeatureSwitcher::SetIsStoreExchangeGalleryUnlocked,
           EventType::STORE_EXCHANGE_GALLERY_UNLOCKED);
  }
  if (seasonIndex >= 6) {
    Unlock(&FeatureSwitcher::IsTimeLimitedEventUnlocked, &FeatureSwitcher::SetIsTimeLimitedEventUnlocked,
           EventType::TIME_LIMITED_EVENT_UNLOCKED);
  }
}

void EventBus::OnNextGoalActived(const GoalSubItem& item) {
  const GoalItemConfig& config = item.GoalItemConfig();
  switch (config.GoalType()) {
    case GoalType::PropPurchase: {
      const BoxConfig* box = GoalBox(config);
      // A goal to get a gold box must be reachable, so its activation opens the store gallery
      // along with the box; the free box opens without touching the gallery flag.
      if (box && box->BoxType() == LumoBoxType::StoreGold) {
        Unlock(&FeatureSwitcher::IsStoreGalleryUnlocked, &FeatureSwitcher::SetIsStoreGalleryUnlocked,
               EventType::STORE_GALLERY_UNLOCKED);
        Unlock(&FeatureSwitcher::IsGoldBoxUnlocked, &FeatureSwitcher::SetIsGoldBoxUnlocked,
               EventType::STORE_GOLD_BOX_UNLOCKED);
      } else if (box && box->BoxType() == LumoBoxType::StoreFree) {
        Unlock(&FeatureSwitcher::IsFreeBoxUnlocked, &FeatureSwitcher::SetIsFreeBoxUnlocked,
               EventType::STORE_FREE_BOX_UNLOCKED);
      }
      return;
    }
    case GoalType::BusinessAutoCollection:
      // The first goal whose parameter is not 1 opens the character gallery and stops there; once
      // the gallery is open, such a goal opens auto-collect instead. Parameter 1 goes straight to
      // auto-collect. A malformed parameter counts as not 1, since an empty optional differs from
      // any number.
      if (AwardText::ToInt(config.Parameter()) != 1 && !IsUnlocked(&FeatureSwitcher::IsCharacterGalleryUnlocked)) {
        Unlock(&FeatureSwitcher::IsCharacterGalleryUnlocked, &FeatureSwitcher::SetIsCharacterGalleryUnlocked,
               EventType::CHARACTER_GALLERY_UNLOCKED);
        return;
      }
      Unlock(&FeatureSwitcher::IsAutoCollectUnlocked, &FeatureSwitcher::SetIsAutoCollectUnlocked,
             EventType::AUTO_COLLECT_UNLOCKED);
      return;
    case GoalType::TheBusinessUpgradeRequirement:
      Unlock(&FeatureSwitcher::IsBusinessGalleryUnlocked, &FeatureSwitcher::SetIsBusinessGalleryUnlocked,
             EventType::BUSINESS_GALLERY_UNLOCKED);
      return;
    case GoalType::ColaCollection:
      Unlock(&FeatureSwitcher::IsOfferOfColaUnlocked, &FeatureSwitcher::SetIsOfferOfColaUnlocked,
             EventType::OFFER_OF_COLA_UNLOCKED);
      return;
    default:
      return;
  }
}

void EventBus::OnTheGoalFinsihed(const GoalSubItem& item) {
  const GoalItemConfig& config = item.GoalItemConfig();
  if (config.GoalType() != GoalType::PropPurchase) {
    return;
  }
  const BoxConfig* box = GoalBox(config);
  // The legendary box follows a finished gold box goal, whereas the gold box itself opens as soon
  // as that goal becomes active.
  if (box && box->BoxType() == LumoBoxType::StoreGold) {
    Unlock(&FeatureSwitcher::IsLegendaryBoxUnlocked, &FeatureSwitcher::SetIsLegendaryBoxUnlocked,
           EventType::STORE_LEGENDARY_BOX_UNLOCKED);
  }
}

}  // namespace game
