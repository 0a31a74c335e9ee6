/*
 * Keeps the list of cards on offer in step with the current town's saved gallery record. A refresh
 * either draws a new set and writes it back, or rebuilds the list from the saved records, then
 * arms the timer that calls it again and raises the event. Cards on show and the saved list share
 * the same record objects, so an exchange that raises a record's count also raises the card's next
 * price. The draw depends on the town: the event town picks by weight, otherwise groups are used
 * up in priority order.
 */
#include "game/services/shop/StoreExchangeGallery.h"

#include <algorithm>

#include "game/core/DataManager.h"
#include "game/core/EnumerableExtension.h"
#include "game/core/IWeightObject.h"
#include "game/core/LoggerUtils.h"
#include "game/core/RandomUtils.h"
#include "game/economy/BusinessService.h"
#include "game/economy/CharacterService.h"
#include "game/services/GoalService.h"
#include "game/services/ServiceContext.h"

namespace game {
namespace {

constexpr const char* NullConfig = "Null Config Of Store Gallery!";
// Each price holds a base and a rise per exchange, which CurrentExchangeWithColaAmount combines
// with the record's exchange count.
constexpr StoreGalleryItemConfig BusinessCardPrice{5, 1};
constexpr StoreGalleryItemConfig MainCharacterPrice{50, 5};
constexpr StoreGalleryItemConfig CommonCharacterPrice{5, 1};
constexpr StoreGalleryItemConfig RareCharacterPrice{15, 3};
// Weights count only relative to each other within one event town draw. With one main character
// and two rare ones the total is 3 + 5 + 5 = 13, of which the main character holds 3.
constexpr int MainCharacterWeight = 3;
constexpr int RareCharacterWeight = 5;

std::shared_ptr<StoreGalleryData> SavedGallery() {
  const auto town = ServiceContext::CurrentTown();
  // Without a town callers get a fresh record, so they need no null check, but whatever they write
  // to it is gone once they let go of it.
  return town ? town->StoreData()->StoreGalleryData() : std::make_shared<StoreGalleryData>();
}

std::shared_ptr<StoreGalleryPropItemData> Offer(PropType type, int id) {
  auto record = std::make_shared<StoreGalleryPropItemData>();
  record->SetPropType(type);
  record->SetPropId(id);
  // A new offer starts at zero exchanges, so its price begins at the base.
  record->SetExchangedTimes(0);
  return record;
}

std::shared_ptr<StoreGalleryPropItemData> CharacterOffer(const Character* character) {
  return Offer(PropType::CharacterCard, character->CharacterConfig().Id());
}

// An event-town candidate of the weighted draw.
struct WeightedOffer : IWeightObject {
  // Holds the record by shared pointer, so a candidate copied during the draw still leads to the
  // same record.
  WeightedOffer(std::shared_ptr<StoreGalleryPropItemData> record, int weight) : record(std::move(record)), weight(weight) {}
  int GetWeight() const override { return weight; }
  std::shared_ptr<StoreGalleryPropItemData> record;
  int weight;
};

// Tops the result up to three from one group and does nothing once it is full. The order of the
// calls therefore sets the priority.
void TryFillHighlyPriority(std::vector<std::shared_ptr<StoreGalleryPropItemData>>& result,
                           const std::vector<std::shared_ptr<StoreGalleryPropItemData>>& group) {
  const int wanted = StoreExchangeGallery::HighlyPriorityCharacterCount - static_cast<int>(result.size());
  if (wanted <= 0) {
    return;
  }
  // The count is capped at the group's size: with one card already chosen and a group of five, two
  // are picked; with a group of one, just that one.
  for (auto& record : EnumerableExtension::PickRandom(group, std::min(wanted, static_cast<int>(group.size())))) {
    result.push_back(std::move(record));
  }
}

}  // namespace

// The event raised by this first refresh has no listeners yet, so whoever creates the gallery has
// to read the cards directly.
StoreExchangeGallery::StoreExchangeGallery() { RefreshGalleryState(); }

// The timer's callback holds a plain pointer to this object, so the task must be cancelled before
// the object goes.
StoreExchangeGallery::~StoreExchangeGallery() { ServiceContext::CancelTask(_storeGalleryRefreshTimer); }

TimeSpan StoreExchangeGallery::RemainTimeSpan() const {
  // MinValue stands for no timer, so callers have to tell it apart from a real remaining time.
  return _storeGalleryRefreshTimer ? _storeGalleryRefreshTimer->RemainingTime() : TimeSpan::MinValue();
}

// Also decides what may be offered at all: both the draw and the rebuild leave out a record that
// gets no price here, such as a character whose id is no longer found.
std::optional<StoreGalleryItemConfig> StoreExchangeGallery::GetStoreGalleryConfig(StoreGalleryPropItemData& record) {
  if (record.PropType() == PropType::BusinessCard) {
    return BusinessCardPrice;
  }
  if (record.PropType() != PropType::CharacterCard) {
    return std::nullopt;
  }
  const Character* character = CharacterService::Instance().FindCharacterById(record.PropId());
  if (!character) {
    return std::nullopt;
  }
  const CharacterConfig& config = character->CharacterConfig();
  // Checked before rarity, so a main character has its own price whatever its rarity is.
  if (config.IsMainCharacter()) {
    return MainCharacterPrice;
  }
  switch (config.GetItemRarity()) {
    case ItemRarity::Common: return CommonCharacterPrice;
    case ItemRarity::Rare: return RareCharacterPrice;
    default: return std::nullopt;
  }
}

// [Refresh]

void StoreExchangeGallery::RefreshGalleryState() {
  const std::shared_ptr<StoreGalleryData> saved = SavedGallery();
  const DateTime now = ServiceContext::UtcNow();
  const DateTime next = saved->GalleryNextRefreshTime();
  // A minimum time counts as due, as does a time that is exactly now.
  if (next.IsMin() || now >= next) {
    std::vector<std::shared_ptr<StoreGalleryCardInfo>> shown = GenerateStoreGalleryCardInfos();
    // A card drawn again keeps its object on screen, with its price from the start.
    for (auto& card : shown) {
      // Matching goes by prop, not by object, because the draw has just made new records with
      // their counts at zero.
      auto& record = *card->StoreGalleryPropItemData();
      const auto old = std::find_if(_storeGalleryCardInfos.begin(), _storeGalleryCardInfos.end(), [&](const auto& o) {
        return o->StoreGalleryPropItemData()->IsSameProp(record);
      });
      if (old != _storeGalleryCardInfos.end()) {
        (*old)->ResetCardInfo(card->StoreGalleryPropItemData(), card->StoreGalleryItemConfig());
        card = *old;
      }
    }
    _storeGalleryCardInfos = std::move(shown);
    // Counts from now, not from the missed time: a refresh due at 10:00 that runs at 15:30 sets
    // the next one for 17:30, so a long absence leads to one draw, not several.
    saved->SetGalleryNextRefreshTime(now + TimeSpan::FromHours(GalleryIntervalTimeInHours));
    // The saved list is built from the cards kept above, so it holds the very records that
    // ExchangeCard will update.
    auto records = std::make_shared<std::vector<std::shared_ptr<StoreGalleryPropItemData>>>();
    for (const auto& card : _storeGalleryCardInfos) {
      records->push_back(card->StoreGalleryPropItemData());
    }
    saved->SetPropsInGallery(std::move(records));
  } else {
    // Not due yet: every card object is made anew, but the saved exchange counts carry over, so
    // prices continue where they stood.
    _storeGalleryCardInfos.clear();
    if (const auto records = saved->PropsInGallery()) {
      for (const auto& record : *records) {
        if (!record) {
          continue;
        }
        if (const auto price = GetStoreGalleryConfig(*record)) {
          _storeGalleryCardInfos.push_back(std::make_shared<StoreGalleryCardInfo>(record, *price));
        } else {
          LoggerUtils::LogCustomException(NullConfig);
        }
      }
    }
  }
  // Read back from the record, as the first branch has just moved the time and the second left it
  // alone.
  ScheduleTradeRefreshTimer(saved->GalleryNextRefreshTime());
  OnStoreGalleryRefreshed.Invoke();
}

void StoreExchangeGallery::ScheduleTradeRefreshTimer(DateTime refreshTime) {
  ServiceContext::ArmTask(_storeGalleryRefreshTimer, ServiceContext::UtcNow(), refreshTime,
                          [this] { RefreshGalleryState(); });
}

std::vector<std::shared_ptr<StoreGalleryCardInfo>> StoreExchangeGallery::GenerateStoreGalleryCardInfos() {
  std::vector<std::shared_ptr<StoreGalleryCardInfo>> cards;
  for (const auto& record : ServiceContext::InEventTown() ? WeightCardSet() : HighlyPriorityCardSet()) {
    if (const auto price = GetStoreGalleryConfig(*record)) {
      cards.push_back(std::make_shared<StoreGalleryCardInfo>(record, *price));
    } else {
      LoggerUtils::LogCustomException(NullConfig);
    }
  }
  return cards;
}

std::vector<std::shared_ptr<StoreGalleryPropItemData>> StoreExchangeGallery::HighlyPriorityCardSet() {
  std::vector<std::shared_ptr<StoreGalleryPropItemData>> managers, businesses, main;
  const DataManager& data = DataManager::Instance();
  for (Character* character : CharacterService::Instance().AllCharacters()) {
    if (!character->IsUnlocked()) {
      continue;
    }
    const CharacterConfig& config = character->CharacterConfig();
    // Tested first, so a main character goes to the last group even if it also manages a business.
    if (config.IsMainCharacter()) {
      main.push_back(CharacterOffer(character));
    } else if ((config.GetItemRarity() == ItemRarity::Common || config.GetItemRarity() == ItemRarity::Rare) &&
               data.FindCharacterAutoCollectBusiness(config.Id())) {
      managers.push_back(CharacterOffer(character));
    }
  }
  BusinessService& businessService = BusinessService::Instance();
  for (Business* business : businessService.ActiveBusinessesInMap()) {
    // A business on the map is not enough; its gallery card must exist and be unlocked too.
    GalleryBusiness* card = businessService.FindBusinessInGalleryById(business->BusinessID());
    if (card && card->IsUnlocked()) {
      businesses.push_back(Offer(PropType::BusinessCard, business->BusinessID()));
    }
  }
  std::vector<std::shared_ptr<StoreGalleryPropItemData>> result;
  // With two managers, four businesses and one main character, both managers are taken, then one
  // random business, and the main character is not reached.
  for (const auto* group : {&managers, &businesses, &main}) {
    TryFillHighlyPriority(result, *group);
  }
  return result;
}

std::vector<std::shared_ptr<StoreGalleryPropItemData>> StoreExchangeGallery::WeightCardSet() {
  std::vector<WeightedOffer> candidates;
  BusinessService& businesses = BusinessService::Instance();
  for (Character* character : CharacterService::Instance().AllCharacters()) {
    if (!character->IsUnlocked()) {
      continue;
    }
    const CharacterConfig& config = character->CharacterConfig();
    if (config.IsMainCharacter()) {
      candidates.emplace_back(CharacterOffer(character), MainCharacterWeight);
      continue;
    }
    // Past the main characters, this town's draw takes rare cards only.
    if (config.GetItemRarity() != ItemRarity::Rare) {
      continue;
    }
    // Looked up only for a character that boosts a single business. Such a card qualifies if that
    // business is unlocked, one that boosts all businesses qualifies at once, and other kinds of
    // influence are left out.
    GalleryBusiness* boosted = config.InfluenceType() == InfluenceType::OneBusiness
                                         ? businesses.FindBusinessInGalleryById(config.InfluenceBusinessId())
                                         : nullptr;
    if (config.InfluenceType() == InfluenceType::AllBusiness ||
        (boosted && boosted->IsUnlocked())) {
      candidates.emplace_back(CharacterOffer(character), RareCharacterWeight);
    }
  }
  std::vector<std::shared_ptr<StoreGalleryPropItemData>> result;
  for (const WeightedOffer& offer : RandomUtils::GetRandomList(candidates, HighlyPriorityCharacterCount)) {
    result.push_back(offer.record);
  }
  return result;
}

// [Exchange and time skip]

StoreExchangeGallery::ExchangeResult StoreExchangeGallery::ExchangeCard(const StoreGalleryCardInfo& card) {
  // Compares addresses, not props, so a card object that a refresh has since replaced is refused
  // even if it shows the same prop.
  const auto shown = std::find_if(_storeGalleryCardInfos.begin(), _storeGalleryCardInfos.end(),
                                  [&](const auto& offered) { return offered.get() == &card; });
  UserData* user = ServiceContext::Player();
  if (shown == _storeGalleryCardInfos.end() || !user) {
    return ExchangeResult::NotOffered;
  }
  // Taken before the count goes up, so the player pays the price on show and the rise applies from
  // the next exchange.
  const int price = card.CurrentExchangeWithColaAmount();
  if (!user->CanAfford(UserData::Currency::Cola, price)) {
    return ExchangeResult::NotEnoughCola;
  }
  user->SpendCurrency(UserData::Currency::Cola, price);
  StoreGalleryPropItemData& record = *card.StoreGalleryPropItemData();
  record.SetExchangedTimes(record.ExchangedTimes() + 1);
  // Two cases are enough, since GetStoreGalleryConfig prices only business and character cards.
  const UpgradeableType owner =
      record.PropType() == PropType::BusinessCard ? UpgradeableType::Business : UpgradeableType::Character;
  if (IUpgradeable* item = user->FindUpgradeable(owner, record.PropId())) {
    item->ChangeNumberOfOwnedCards(1);
  }
  GoalService::Instance().OnCardObtained(1);
  return ExchangeResult::Done;
}

void StoreExchangeGallery::SkipTime(float hours) {
  const std::shared_ptr<StoreGalleryData> saved = SavedGallery();
  // A minimum time means no refresh is set, so there is nothing to bring nearer.
  if (saved->GalleryNextRefreshTime().IsMin()) {
    return;
  }
  // With 90 minutes left, skipping one hour leaves 30. The cards stay as they are here; the
  // rearmed timer does the redraw.
  saved->SetGalleryNextRefreshTime(saved->GalleryNextRefreshTime() - TimeSpan::FromHours(hours));
  ScheduleTradeRefreshTimer(saved->GalleryNextRefreshTime());
}

}  // namespace game
