/*
 * Runs the trader as a small state machine whose state lives in the town's saved trade record.
 * RefreshTradeState is the centre: it reads that record and shows the held offer, waits out a
 * cooldown, or draws and fills a new offer. Accepting and declining both go through StartCooldown,
 * which writes the cooldown and refreshes again. Timers and game events lead back to the same
 * refresh, apart from an unlock, which retries a configuration that could not be filled before.
 */
#include "game/services/trade/TradeService.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/DataManager.h"
#include "game/core/EnumerableExtension.h"
#include "game/core/LoggerUtils.h"
#include "game/core/RandomUtils.h"
#include "game/economy/BusinessService.h"
#include "game/economy/CharacterService.h"
#include "game/services/EventBus.h"
#include "game/services/GoalService.h"
#include "game/services/ServiceContext.h"

namespace game {
namespace {

// Ids that tell the currencies apart in props of type Currency.
constexpr int ColaId = 3;
constexpr int CoinsId = 2;

std::shared_ptr<PropInfo> Prop(PropType type, int id, double amount) {
  auto prop = std::make_shared<PropInfo>();
  prop->SetPropType(type);
  prop->SetPropId(id);
  prop->SetPropAmount(amount);
  return prop;
}

bool IsCommonOrRare(Character* character) {
  const ItemRarity rarity = character->GetItemRarity();
  return rarity == ItemRarity::Common || rarity == ItemRarity::Rare;
}

// The filter runs on unlocked characters only. It is a plain function pointer, so a lambda passed
// here cannot capture anything.
std::vector<Character*> UnlockedCharacters(bool (*keep)(Character*)) {
  std::vector<Character*> kept;
  for (Character* character : CharacterService::Instance().AllCharacters()) {
    if (character->IsUnlocked() && keep(character)) {
      kept.push_back(character);
    }
  }
  return kept;
}

// True if the type stands on either side of the trade.
bool Uses(const TradeItemConfig& config, TradePropType type) {
  return config.TradeWithPropType() == type || config.TradeForPropType() == type;
}

}  // namespace

// Asked when a cooldown starts, so the town at that moment decides its length.
int TradeService::TradeIntervalTimeInSeconds() {
  return ServiceContext::InEventTown() ? EventTownIntervalInSeconds : MainTownIntervalInSeconds;
}

TradeService::~TradeService() { ServiceContext::CancelTask(_tradeRefreshTimer); }

void TradeService::Initialize() {
  EventBus& bus = EventBus::Instance();
  // Dropping the earlier token first keeps a repeated call from leaving two subscriptions on the
  // bus.
  bus.OnNewEventUnlocked.Remove(_newEventToken);
  _newEventToken = bus.OnNewEventUnlocked.Add([](EventType type) { TradeService::Instance().OnNewEventUnlocked(type); });
  if (UserData* user = ServiceContext::Player()) {
    user->OnContentChanged.Add([] { TradeService::Instance().OnContentChanged(); });
    user->OnAscensionFinished.Add([] { TradeService::Instance().OnAscensionFinished(); });
  }
  RefreshTradeState();
}

// [Refresh]

void TradeService::RefreshTradeState() {
  UserData* user = ServiceContext::Player();
  // While the feature is locked nothing is touched and no event is raised; OnNewEventUnlocked
  // refreshes once it opens.
  if (!user || !user->FeatureSwitcher()->IsMapTradeUnlocked()) {
    return;
  }
  // Comes before the saved state is read, so in the event town even a held offer waits for the
  // customers.
  if (IsGated()) {
    DisableTrade();
    return;
  }
  _curTradeInfo.reset();
  const auto data = user->CurrentUserVariedData()->TradeData();
  if (data->TradeState() == TradeState::HoldOn) {
    // A new object is made on each refresh, and CanAffordTrade compares pointers, so views must
    // fetch TradeInfo again after OnTradeStateUpdate.
    _curTradeInfo = std::make_shared<game::TradeInfo>(game::TradeInfo{data->HoldOnTradeForItem(), data->HoldOnTradeWithItem()});
    EnableTrade();
    return;
  }
  const DateTime next = data->NextTradeAvaiableTime();
  // Only a time still ahead counts as a cooldown; a minimum or past time falls through to a new
  // draw.
  if (!next.IsMin() && next > ServiceContext::UtcNow()) {
    ScheduleTradeRefreshTimer(next);
    DisableTrade();
    return;
  }
  const TradeItemConfig* config = DrawTradeItemConfig(DataManager::Instance().TradeItemConfigs());
  if (!config) {
    DisableTrade();
    return;
  }
  std::optional<game::TradeInfo> info = GenerateNewTradeInfo(*config);
  if (!info) {
    // Waits for an unlock that makes it possible.
    _muteTradeItemConfig = *config;
    // One subscription serves however many configurations come to wait here, since the handler
    // reads the latest one.
    if (!_unlockToken) {
      _unlockToken =
          user->OnUpgradeableUnlocked.Add([](IUpgradeable& item) { TradeService::Instance().OnUpgradeableUnlocked(item); });
    }
    DisableTrade();
    return;
  }
  HoldOffer(*info);
}

const TradeItemConfig* TradeService::DrawTradeItemConfig(const std::vector<TradeItemConfig>& configs) {
  // Checked up front because a weighted draw has nothing to choose from when the weights add up to
  // zero.
  if (RandomUtils::WeightSum(configs) <= 0) {
    engine::Log::Warning("[TradeService] the trade list is empty or weighs nothing: no trader");
    return nullptr;
  }
  return RandomUtils::GetRandomObject(configs);
}

// More than a query: while the gate is closed it also subscribes to the first map business, so
// that reaching the required count reopens trade. At 49 customers it subscribes and returns true;
// at 50 it returns false.
bool TradeService::IsGated() {
  if (!ServiceContext::InEventTown()) {
    return false;
  }
  const std::vector<Business*> businesses = BusinessService::Instance().ActiveBusinessesInMap();
  if (businesses.empty()) {
    engine::Log::Warning("[TradeService] the event town has no map business to wait for: no trader");
    return true;
  }
  Business* first = businesses.front();
  if (first->CustomerCount() >= EventTownRequiredCustomers) {
    return false;
  }
  // Refreshes can run many times while the gate is closed, and this keeps them from subscribing to
  // the same business again.
  if (_gatedBusiness != first || !_gatedToken) {
    _gatedBusiness = first;
    _gatedToken = first->OnCustomersAdded.Add([](Business& business) {
      TradeService::Instance().OnGatedCustomersAdded(business);
    });
  }
  return true;
}

void TradeService::OnGatedCustomersAdded(Business& business) {
  // Called whenever customers are added, so counts below the threshold are passed over.
  if (business.CustomerCount() < EventTownRequiredCustomers) {
    return;
  }
  business.OnCustomersAdded.Remove(_gatedToken);
  // A zero token means no subscription, which is what IsGated tests.
  _gatedToken = 0;
  _gatedBusiness = nullptr;
  RefreshTradeState();
}

// Puts the offer in the saved record as well as on show, so later refreshes bring back this offer
// instead of drawing another.
void TradeService::HoldOffer(const game::TradeInfo& info) {
  const auto data = ServiceContext::CurrentTown()->TradeData();
  data->SetHoldOnTradeForItem(info.TradeForProp);
  data->SetHoldOnTradeWithItem(info.TradeWithProp);
  data->SetTradeState(TradeState::HoldOn);
  data->SetNextTradeAvaiableTime(DateTime::MinValue());
  _curTradeInfo = std::make_shared<game::TradeInfo>(info);
  EnableTrade();
}

void TradeService::ScheduleTradeRefreshTimer(DateTime time) {
  ServiceContext::ArmTask(_tradeRefreshTimer, ServiceContext::UtcNow(), time,
                          [] { TradeService::Instance().RefreshTradeState(); });
}

void TradeService::EnableTrade() {
  _tradeAvailable = true;
  // Raised on every call, even if the availability has not changed, because the offer behind it
  // may be a different one.
  OnTradeStateUpdate.Invoke(true);
}

void TradeService::DisableTrade() {
  _tradeAvailable = false;
  OnTradeStateUpdate.Invoke(false);
}

// [Filling a drawn configuration]

std::optional<TradeInfo> TradeService::GenerateNewTradeInfo(const TradeItemConfig& config) const {
  // Card lists are gathered only for the types the configuration uses, and an empty one ends the
  // attempt here. The picks further down rely on that and use their result without a check.
  std::vector<GalleryBusiness*> businesses;
  if (Uses(config, TradePropType::BusinessCard)) {
    businesses = BusinessService::Instance().UnlockedGalleryBusinesses();
    if (businesses.empty()) {
      return std::nullopt;
    }
  }
  std::vector<Character*> characters;
  if (Uses(config, TradePropType::CommonOrRareCharacterCard)) {
    characters = UnlockedCharacters(&IsCommonOrRare);
    if (characters.empty()) {
      return std::nullopt;
    }
  }
  // Only this direction ties the two cards together. A business card given for a character card
  // goes through the general fill, where each side is picked on its own.
  if (config.TradeWithPropType() == TradePropType::CommonOrRareCharacterCard &&
      config.TradeForPropType() == TradePropType::BusinessCard) {
    // The manager's cards for its own business's cards.
    std::vector<std::pair<Character*, int>> managers;
    for (Character* character : characters) {
      const ActiveBusinessConfig* managed = DataManager::Instance().FindCharacterAutoCollectBusiness(character->CharacterConfig().Id());
      const int businessId = managed ? managed->RelativeBusinessId() : 0;
      // A manager qualifies only if its business is among the unlocked ones: one that manages
      // business 7 is passed over until the gallery has 7 unlocked.
      if (managed && std::any_of(businesses.begin(), businesses.end(),
                                 [&](GalleryBusiness* business) { return business->GetUpgradeableId() == businessId; })) {
        managers.emplace_back(character, businessId);
      }
    }
    const auto* picked = EnumerableExtension::PickRandom(managers);
    if (!picked) {
      return std::nullopt;
    }
    // The received prop comes first and the given one second, in the order of the struct's fields.
    return game::TradeInfo{Prop(PropType::BusinessCard, picked->second, config.TradeForPropAmount()),
                           Prop(PropType::CharacterCard, picked->first->CharacterConfig().Id(), config.TradeWithPropAmount())};
  }
  const auto fill = [&](TradePropType type, double amount) -> std::shared_ptr<PropInfo> {
    switch (type) {
      case TradePropType::MainCharacterCard: {
        const std::vector<Character*> main =
            UnlockedCharacters([](Character* character) { return character->CharacterConfig().IsMainCharacter(); });
        Character* const* picked = EnumerableExtension::PickRandom(main);
        // Unlike the two card lists above, the main characters were not checked beforehand, so an
        // empty list gives null here and no offer below.
        return picked ? Prop(PropType::CharacterCard, (*picked)->CharacterConfig().Id(), amount) : nullptr;
      }
      case TradePropType::CommonOrRareCharacterCard:
        return Prop(PropType::CharacterCard, (*EnumerableExtension::PickRandom(characters))->CharacterConfig().Id(), amount);
      case TradePropType::BusinessCard:
        return Prop(PropType::BusinessCard, (*EnumerableExtension::PickRandom(businesses))->GetUpgradeableId(), amount);
      case TradePropType::Cola:
        return Prop(PropType::Currency, ColaId, amount);
      case TradePropType::Coins:
        return Prop(PropType::Currency, CoinsId, amount);
    }
    return nullptr;
  };
  std::shared_ptr<PropInfo> received = fill(config.TradeForPropType(), config.TradeForPropAmount());
  std::shared_ptr<PropInfo> given = fill(config.TradeWithPropType(), config.TradeWithPropAmount());
  if (!received || !given) {
    return std::nullopt;
  }
  return game::TradeInfo{std::move(received), std::move(given)};
}

void TradeService::OnUpgradeableUnlocked(IUpgradeable& item) {
  if (!_muteTradeItemConfig) {
    return;
  }
  // Retries only when the unlocked item is of a kind the waiting configuration uses. If it still
  // cannot be filled, it goes on waiting.
  const bool fits = (item.GetUpgradeableType() == UpgradeableType::Business &&
                     Uses(*_muteTradeItemConfig, TradePropType::BusinessCard)) ||
                    (item.GetUpgradeableType() == UpgradeableType::Character &&
                     Uses(*_muteTradeItemConfig, TradePropType::CommonOrRareCharacterCard));
  if (!fits) {
    return;
  }
  if (std::optional<game::TradeInfo> info = GenerateNewTradeInfo(*_muteTradeItemConfig)) {
    // The offer is already built from the waiting configuration, so that can be dropped before the
    // offer is shown.
    DropMutedConfig();
    HoldOffer(*info);
  }
}

// Clears the configuration and its subscription together, so no unlock handler stays behind with
// nothing to fill.
void TradeService::DropMutedConfig() {
  _muteTradeItemConfig.reset();
  if (UserData* user = ServiceContext::Player(); user && _unlockToken) {
    user->OnUpgradeableUnlocked.Remove(_unlockToken);
  }
  _unlockToken = 0;
}

// [Answers]

bool TradeService::CanAffordTrade(const std::shared_ptr<game::TradeInfo>& info) const {
  UserData* user = ServiceContext::Player();
  // Compares the pointer, not the contents, so an offer kept from before a refresh is refused even
  // if it reads the same.
  return info && info == _curTradeInfo && user && info->TradeWithProp && user->CanAfford(*info->TradeWithProp);
}

bool TradeService::MakeADeal(const std::shared_ptr<game::TradeInfo>& info) {
  if (!CanAffordTrade(info)) {
    return false;
  }
  UserData* user = ServiceContext::Player();
  user->SpendProp(*info->TradeWithProp);
  user->AddProp(*info->TradeForProp);
  // This resets _curTradeInfo, and info may be a reference to that very pointer, as TradeInfo()
  // returns one. Do not read info after this call.
  StartCooldown();
  GoalService::Instance().OnCompleteTrade();
  return true;
}

void TradeService::FuckOff() {
  // With no offer on show nothing happens, so a second decline does not start the cooldown over.
  if (_curTradeInfo) {
    StartCooldown();
  }
}

void TradeService::StartCooldown() {
  _curTradeInfo.reset();
  const auto data = ServiceContext::CurrentTown()->TradeData();
  data->SetTradeState(TradeState::Cooldown);
  // In the main town an answer at 12:00 sets 14:00.
  data->SetNextTradeAvaiableTime(ServiceContext::UtcNow() + TimeSpan::FromSeconds(TradeIntervalTimeInSeconds()));
  // The held items become empty props, not null pointers.
  data->SetHoldOnTradeForItem(std::make_shared<PropInfo>());
  data->SetHoldOnTradeWithItem(std::make_shared<PropInfo>());
  // Finds the cooldown just written, arms the timer for its end and reports the trade as
  // unavailable.
  RefreshTradeState();
}

void TradeService::SkipTime(float hours) {
  UserData* user = ServiceContext::Player();
  if (!user || !user->FeatureSwitcher()->IsMapTradeUnlocked()) {
    return;
  }
  const auto data = user->CurrentUserVariedData()->TradeData();
  // A held offer has no running time to shorten, so only a cooldown is affected.
  if (data->TradeState() != TradeState::Cooldown) {
    return;
  }
  if (data->NextTradeAvaiableTime().IsMin()) {
    LoggerUtils::LogCustomException("SkipTime while NextTradeAvaiableTime is MinValue!");
    return;
  }
  // Three hours left become one after skipping two. The offer itself is drawn by the refresh the
  // timer starts.
  data->SetNextTradeAvaiableTime(data->NextTradeAvaiableTime() - TimeSpan::FromHours(hours));
  ScheduleTradeRefreshTimer(data->NextTradeAvaiableTime());
}

// [Unlock, town switch and season move]

void TradeService::OnNewEventUnlocked(EventType type) {
  // Other events leave the subscription in place; it is dropped only once the map trade has
  // opened.
  if (type != EventType::MAP_TRADE_UNLOCKED) {
    return;
  }
  RefreshTradeState();
  EventBus::Instance().OnNewEventUnlocked.Remove(_newEventToken);
  _newEventToken = 0;
}

void TradeService::OnContentChanged() {
  // The map's businesses are new objects: the old subscription ended with them.
  _gatedBusiness = nullptr;
  _gatedToken = 0;
  // The next refresh draws again for the new content instead of waiting on a configuration drawn
  // for the old one.
  DropMutedConfig();
  RefreshTradeState();
}

void TradeService::OnAscensionFinished() {
  // The season's new trade record replaced the one behind the offer on show.
  _curTradeInfo.reset();
  _gatedBusiness = nullptr;
  _gatedToken = 0;
  // Ends the wait for an unlock too, so the refresh starts from the new record alone.
  DropMutedConfig();
  RefreshTradeState();
}

}  // namespace game
