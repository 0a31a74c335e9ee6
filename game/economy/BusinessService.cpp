/*
 * Builds two linked layers from the static definitions and the player's saved records: a card per
 * business definition, and a map business for each card of the current season. Each layer is a
 * list that owns its objects plus a dictionary of raw pointers into it, so both are filled and
 * cleared together, and pointers handed out should not be kept past the next rebuild. Cards come
 * first, because the map layer is read off them. The town switch, season move and resume arrive
 * through slots that Initialize fills, and the resume walks the map businesses to pay for the time
 * away.
 */
#include "game/economy/BusinessService.h"

#include <cmath>

#include "game/economy/CharacterService.h"
#include "game/economy/EconomyContext.h"
#include "game/economy/IEconomyConfig.h"
#include "game/economy/MultiBuyService.h"
#include "game/economy/SavedRecordIndex.h"
#include "game/player/UserData.h"

namespace game {

void BusinessService::Initialize() {
  RefreshGalleryBusinesses();
  RefreshActiveBusinesses();
  _firstTimeResumeBusiness = true;
  PlayerServiceHooks& hooks = UserData::Services();
  // Any type other than Business is looked up among the characters; an unknown id gives null in
  // both cases.
  hooks.findUpgradeable = [](UpgradeableType type, std::int32_t id) -> IUpgradeable* {
    if (type == UpgradeableType::Business) {
      return BusinessService::Instance().FindBusinessInGalleryById(id);
    }
    return CharacterService::Instance().FindCharacterById(id);
  };
  hooks.businessContentChanged = [] { BusinessService::Instance().HandleContentChanged(); };
  hooks.businessResetOnAscension = [] { BusinessService::Instance().ResetOnAscension(); };
  hooks.resumeBusiness = [] { BusinessService::Instance().ResumeBusiness(); };
}

void BusinessService::OnPause(bool pause) {
  if (!pause) {
    ResumeBusiness();
  }
}

// [Rebuilds]

void BusinessService::DropActiveBusinesses() {
  // Taken out first: paying an open batch at the reset raises events that may rebuild again.
  const std::vector<std::shared_ptr<Business>> dropped = std::move(_activeBusinesses);
  // Look-ups must find nothing while the resets below run; the local list keeps the businesses
  // alive until then.
  _activeBusinesses.clear();
  _activeBusinessDic.clear();
  for (const auto& business : dropped) {
    business->Reset();
  }
}

void BusinessService::RefreshGalleryBusinesses() {
  DropActiveBusinesses();
  _galleryBusinessDictionary.clear();
  _galleryBusinesses.clear();
  const EconomyContext& context = EconomyContext::Current();
  // Without player data or definitions both layers stay empty, as they were cleared above.
  if (!context.userData || !context.config) {
    return;
  }
  SavedRecordIndex<GalleryBusinessData> records(context.userData->CurrentUserVariedData()->GalleryBusinessesData(),
                                                &GalleryBusinessData::BusinessID, &GalleryBusinessData::SetBusinessID);
  for (const BusinessConfig& definition : context.config->BusinessConfigs()) {
    // The card dereferences its record at construction, so a record is needed here for each
    // definition.
    const std::shared_ptr<GalleryBusinessData> record = records.Take(definition.Id());
    auto card = std::make_unique<GalleryBusiness>(record, definition);
    // The raw pointer is taken before the card moves into the list; the move leaves its address
    // unchanged. If two definitions shared an id, the later card would win the look-up while both
    // stayed in the list.
    _galleryBusinessDictionary[definition.Id()] = card.get();
    _galleryBusinesses.push_back(std::move(card));
  }
}

void BusinessService::RefreshActiveBusinesses() {
  DropActiveBusinesses();
  // The milestone products come from the map businesses alone; the new ones apply them again.
  for (const auto& card : _galleryBusinesses) {
    // Milestone perks multiply into the card, so a kept product of 2 would become 4 once the new
    // business applied its own 2.
    card->DropMilestoneProfit();
  }
  const EconomyContext& context = EconomyContext::Current();
  if (context.userData) {
    SavedRecordIndex<BusinessData> records(context.userData->CurrentUserVariedData()->ActiveBusinessesData(),
                                           &BusinessData::BusinessID, &BusinessData::SetBusinessID);
    for (const auto& card : _galleryBusinesses) {
      // Cards outside the current season get no map business. Without a configuration this holds
      // for each card, so the map stays empty.
      if (card->BusinessTense()) {
        continue;
      }
      const int id = card->BusinessConfig().Id();
      const std::shared_ptr<BusinessData> record = records.Take(id);
      auto business = std::make_shared<Business>(card->BusinessConfig(), record);
      _activeBusinessDic[id] = business.get();
      _activeBusinesses.push_back(std::move(business));
    }
  }
  // Raised even when the map ended up empty, so that listeners can let go of the businesses
  // dropped above.
  OnActiveBusinessesChanged.Invoke(ActiveBusinessesInMap());
}

void BusinessService::HandleContentChanged() {
  // The price cache belongs to the town it was filled in.
  MultiBuyService::Instance().ClearCachedLevelUpPrices();
  RefreshGalleryBusinesses();
  RefreshActiveBusinesses();
  // The new businesses have not been started, so the next resume must start the built ones as at
  // start-up.
  _firstTimeResumeBusiness = true;
  _awayReward.reset();
}

void BusinessService::ResetOnAscension() {
  // The cards themselves are kept, and with them the products from characters and card upgrades;
  // the milestone products start over.
  RefreshActiveBusinesses();
  _awayReward.reset();
}

// [Offline earnings]

void BusinessService::ResumeBusiness() {
  const EconomyContext& context = EconomyContext::Current();
  if (!context.userData) {
    return;
  }
  // Read once before the loop, so that the whole payment and the reported duration rest on the
  // same span.
  const DateTime since = context.userData->CurrentUserVariedData()->LastActiveTime();
  const DateTime now = context.UtcNow();
  double sum = 0;
  for (const auto& business : _activeBusinesses) {
    if (!business->IsBuilt()) {
      continue;
    }
    // A minimum date means no last active time is known, so there is no span to pay for.
    if (business->hasAutoCollect() && !since.IsMin()) {
      if (const std::optional<MissedRevenueInfo> missed = business->GetMissedRevenueInfo(now)) {
        sum += missed->withBonusRevenue + missed->withoutBonusRevenue;
        business->AwayResumeBusiness(*missed);
        // A business resumed from its time away is already handled and must not be started again
        // below.
        continue;
      }
    }
    // Reached by businesses without automation or without missed revenue. They are started on the
    // first resume after a rebuild through Initialize or HandleContentChanged, and left as they
    // are on later ones.
    if (_firstTimeResumeBusiness) {
      business->StartProduction();
    }
  }
  if (sum > 0) {
    // A positive sum needs a known last active time, so the difference is meaningful here. The
    // division drops the part below a millisecond: 1500.7 ms is reported as 1500 ms.
    const std::int64_t milliseconds = (now - since).ticks / TimeSpan::TicksPerMillisecond;
    _awayReward = game::AwayReward{TimeSpan::FromTicks(milliseconds * TimeSpan::TicksPerMillisecond), sum};
    OnObtainedAwayReward.Invoke(*_awayReward);
    context.userData->AddCurrency(UserData::Currency::Cash, sum);
  }
  _firstTimeResumeBusiness = false;
}

// [Look-ups]

Business* BusinessService::FindBusinessInMapById(int id) const {
  const auto found = _activeBusinessDic.find(id);
  return found == _activeBusinessDic.end() ? nullptr : found->second;
}

// Null for an unknown id. Future-season cards are found here too, although they have no map
// business.
GalleryBusiness* BusinessService::FindBusinessInGalleryById(int id) const {
  const auto found = _galleryBusinessDictionary.find(id);
  return found == _galleryBusinessDictionary.end() ? nullptr : found->second;
}

std::vector<Business*> BusinessService::ActiveBusinessesInMap() const {
  std::vector<Business*> list;
  list.reserve(_activeBusinesses.size());
  for (const auto& business : _activeBusinesses) {
    list.push_back(business.get());
  }
  return list;
}

namespace {

// Collects the cards that pass the test, in list order. The service still owns them, so a result
// must not be kept across a card rebuild. The test takes a non-const card because IsUnlocked is
// not a const method.
template <class Keep>
std::vector<GalleryBusiness*> CardsWhere(const std::vector<std::unique_ptr<GalleryBusiness>>& cards, Keep keep) {
  std::vector<GalleryBusiness*> list;
  for (const auto& card : cards) {
    if (keep(*card)) {
      list.push_back(card.get());
    }
  }
  return list;
}

}  // namespace

std::vector<GalleryBusiness*> BusinessService::AllGalleryBusinesses() const {
  return CardsWhere(_galleryBusinesses, [](GalleryBusiness&) { return true; });
}

std::vector<GalleryBusiness*> BusinessService::CurrentSeasonGalleryBusinesses() const {
  return CardsWhere(_galleryBusinesses, [](GalleryBusiness& card) { return !card.BusinessTense(); });
}

std::vector<GalleryBusiness*> BusinessService::FutureSeasonGalleryBusinesses() const {
  return CardsWhere(_galleryBusinesses, [](GalleryBusiness& card) { return card.BusinessTense(); });
}

std::vector<GalleryBusiness*> BusinessService::UnlockedGalleryBusinesses() const {
  return CardsWhere(_galleryBusinesses, [](GalleryBusiness& card) { return card.IsUnlocked(); });
}

double BusinessService::BusinessesPerSecondRevenue() const {
  double sum = 0;
  for (const auto& business : _activeBusinesses) {
    sum += business->PerSecondRevenue();
  }
  return sum;
}

}  // namespace game
