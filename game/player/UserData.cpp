/*
 * Runs the player's wallet, cards, content switches and season resets on top of the saved data.
 * Cash and cola belong to the town that CurrentUserVariedData picks by _contentMode, while coins
 * are stored on the player. Other systems are reached through the hooks of Services(), and an
 * unset hook is skipped or replaced by a neutral result such as 0 or null. A balance is stored
 * before its change event is raised, so listeners read the new amount.
 */
#include "game/player/UserData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "game/player/IPlayerConfig.h"

namespace game {
namespace {

template <class Hook, class... Args>
void Call(const Hook& hook, Args... args) {
  if (hook) {
    hook(args...);
  }
}

bool IsCard(PropType type) { return type == PropType::BusinessCard || type == PropType::CharacterCard; }

// Takes every type but BusinessCard for a character card, so IsCard must be asked first.
UpgradeableType CardOwner(PropType type) {
  return type == PropType::BusinessCard ? UpgradeableType::Business : UpgradeableType::Character;
}

// A balance changed by an infinite amount or by NaN would stay so for good (no purchase takes NaN
// cash again), or jump to an end of its range.
bool IsFiniteAmount(double amount, const char* operation) {
  if (std::isfinite(amount)) {
    return true;
  }
  engine::Log::Error(engine::Format(
      "[UserData] {0} of {1} refused: only a finite amount changes a balance; check where the amount comes from",
      operation, amount));
  return false;
}

}  // namespace

PlayerServiceHooks& UserData::Services() {
  // One set of hooks serves all UserData objects; the returned reference lets the caller fill it
  // in.
  static PlayerServiceHooks hooks;
  return hooks;
}

std::int32_t UserData::ToWholeNumber(double amount) {
  const double rounded = std::nearbyint(amount);  // the default rounding mode: halves to even
  // Written as a negation so that NaN, which fails every comparison, also ends here. Both limits
  // are tested before the cast, which is undefined for a value out of range.
  if (!(rounded >= std::numeric_limits<std::int32_t>::min())) {
    return std::numeric_limits<std::int32_t>::min();
  }
  if (rounded > std::numeric_limits<std::int32_t>::max()) {
    return std::numeric_limits<std::int32_t>::max();
  }
  return static_cast<std::int32_t>(rounded);
}

std::int32_t UserData::WholeSum(std::int32_t balance, std::int64_t change) {
  // Added in 64 bits and then clamped, so the sum cannot wrap: 2147483000 plus 1000 stays at
  // 2147483647.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{balance} + change,
                                                            std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

std::shared_ptr<UserVariedData> UserData::CurrentUserVariedData() {
  return _contentMode == Content::TimeLimitedEvent ? EventUserData() : PermanentUserData();
}

std::int32_t UserData::CurrentContentTheme() {
  // The permanent town has theme 0, and so does an event while no hook is set.
  if (_contentMode != Content::TimeLimitedEvent) {
    return 0;
  }
  const auto& theme = Services().themeOfRecentlyEngagedEvent;
  return theme ? theme() : 0;
}

std::string UserData::UserId() {
  const auto& userId = Services().userId;
  return userId ? userId() : std::string();
}

// CanAfford adds this to the balance, but SpendCash and SpendCola do not take it into account.
double UserData::CurrencyOffset(Currency currency) {
  const auto& offset = Services().currencyOffset;
  return offset ? offset(static_cast<std::int32_t>(currency)) : 0.0;
}

// [Wallet]

void UserData::AddCurrency(Currency currency, double amount) {
  // Tested before the rounding, which would turn infinity into the largest whole amount and let it
  // through.
  if (!IsFiniteAmount(amount, "an addition")) {
    return;
  }
  switch (currency) {
    case Currency::Cash: AddCash(amount); break;
    case Currency::Coins: AddCoins(ToWholeNumber(amount)); break;
    case Currency::Cola: AddCola(ToWholeNumber(amount)); break;
    default: break;
  }
}

void UserData::AddCash(double amount) {
  // Tested here as well because AddCash can be called without going through AddCurrency.
  if (!IsFiniteAmount(amount, "a cash addition")) {
    return;
  }
  // Held for the whole call, so the event reports the town that was changed even if a hook
  // switches the content mode.
  const auto town = CurrentUserVariedData();
  town->SetCash(town->Cash() + amount);
  // Only an event town adds to its obtained-cash history here.
  if (_contentMode == Content::TimeLimitedEvent) {
    town->SetHistoryObtainedCash(town->HistoryObtainedCash() + amount);
  }
  Call(Services().onCashObtained, amount);
  OnCashChanged.Invoke(town->Cash());
}

void UserData::AddCola(std::int32_t amount) {
  const auto town = CurrentUserVariedData();
  town->SetCola(WholeSum(town->Cola(), amount));
  // The hook gets the requested amount, even when the balance stopped at its limit.
  Call(Services().onColaObtained, amount);
  OnColaChanged.Invoke(town->Cola());
}

void UserData::SpendCurrency(Currency currency, double amount) {
  if (!IsFiniteAmount(amount, "a spending")) {
    return;
  }
  switch (currency) {
    case Currency::Cash: SpendCash(amount); break;
    case Currency::Coins: SpendCoins(ToWholeNumber(amount)); break;
    case Currency::Cola: SpendCola(ToWholeNumber(amount)); break;
    default: break;
  }
}

void UserData::SpendCash(double amount) {
  if (!IsFiniteAmount(amount, "a cash spending")) {
    return;
  }
  const auto town = CurrentUserVariedData();
  // The balance is not compared with the amount, so ask CanAfford first: spending 8 from 5 leaves
  // -3.
  town->SetCash(town->Cash() - amount);
  OnCashChanged.Invoke(town->Cash());
}

void UserData::SpendCola(std::int32_t amount) {
  // Called before the balance changes, unlike onColaObtained, so a hook that reads the cola still
  // finds the old amount.
  Call(Services().onColaSpend, amount);
  const auto town = CurrentUserVariedData();
  // Negated in 64 bits because the smallest 32-bit number has no 32-bit opposite.
  town->SetCola(WholeSum(town->Cola(), -std::int64_t{amount}));
  OnColaChanged.Invoke(town->Cola());
}

bool UserData::CanAfford(Currency currency, double amount) {
  // Without this test minus infinity would pass the cash comparison.
  if (!std::isfinite(amount)) {
    return false;
  }
  switch (currency) {
    case Currency::Cash: return amount <= Cash() + CurrencyOffset(Currency::Cash);
    // Compares the rounded amount, the same one SpendCurrency takes: a price of 2.5 needs 2 coins,
    // a price of 3.5 needs 4.
    case Currency::Coins: return CurrencyOffset(Currency::Coins) + Coins() >= ToWholeNumber(amount);
    case Currency::Cola: return CurrencyOffset(Currency::Cola) + Cola() >= ToWholeNumber(amount);
    default: return false;
  }
}

bool UserData::CanAfford(PropInfo& prop) {
  const PropType type = prop.PropType();
  if (type == PropType::Currency) {
    return CanAfford(static_cast<Currency>(prop.PropId()), prop.PropAmount());
  }
  if (!IsCard(type)) {
    return false;
  }
  IUpgradeable* item = FindUpgradeable(CardOwner(type), prop.PropId());
  // Cards of a locked item do not count, however many are owned.
  return item && item->IsUnlocked() && item->GetNumberOfOwnedCards() >= ToWholeNumber(prop.PropAmount());
}

void UserData::SpendProp(PropInfo& prop) {
  // Props that are neither cards nor currency are passed over without an event; AddProp does the
  // same.
  const PropType type = prop.PropType();
  if (IsCard(type)) {
    SpendCard(CardOwner(type), prop.PropId(), ToWholeNumber(prop.PropAmount()));
  } else if (type == PropType::Currency) {
    SpendCurrency(static_cast<Currency>(prop.PropId()), prop.PropAmount());
  }
}

void UserData::AddProp(PropInfo& prop) {
  const PropType type = prop.PropType();
  if (IsCard(type)) {
    AddCard(CardOwner(type), prop.PropId(), ToWholeNumber(prop.PropAmount()));
  } else if (type == PropType::Currency) {
    AddCurrency(static_cast<Currency>(prop.PropId()), prop.PropAmount());
  }
}

// [Cards]

IUpgradeable* UserData::FindUpgradeable(UpgradeableType type, std::int32_t id) {
  // Other types never reach the hook. Callers must expect null from here, also when the hook is
  // unset or finds nothing.
  if (type != UpgradeableType::Business && type != UpgradeableType::Character) {
    return nullptr;
  }
  const auto& find = Services().findUpgradeable;
  return find ? find(type, id) : nullptr;
}

void UserData::UnlockUpgradeable(UpgradeableType type, std::int32_t id) {
  // The event is raised only if Unlock() reports success; upgrading follows the same pattern.
  if (IUpgradeable* item = FindUpgradeable(type, id); item && item->Unlock()) {
    OnUpgradeableUnlocked.Invoke(*item);
  }
}

void UserData::UpgradeUpgradeable(UpgradeableType type, std::int32_t id) {
  if (IUpgradeable* item = FindUpgradeable(type, id); item && item->Upgrade()) {
    OnUpgradeableUpgraded.Invoke(*item);
  }
}

void UserData::AddCard(UpgradeableType type, std::int32_t id, std::int32_t amount) {
  IUpgradeable* item = FindUpgradeable(type, id);
  // An unknown item changes nothing and triggers neither the hook nor the event.
  if (!item) {
    return;
  }
  item->ChangeNumberOfOwnedCards(amount);
  Call(Services().onCardObtained, amount);
  OnUpgradeableCardChanged.Invoke(*item);
}

void UserData::SpendCard(UpgradeableType type, std::int32_t id, std::int32_t amount) {
  IUpgradeable* item = FindUpgradeable(type, id);
  if (!item) {
    return;
  }
  item->ChangeNumberOfOwnedCards(-amount);
  OnUpgradeableCardChanged.Invoke(*item);
}

std::optional<AffordUpgradeInfo> UserData::CanAffordUpgrade(IUpgradeable& item) {
  const std::optional<UpgradeCost> costs = item.GetUpgradeCosts();
  // No costs means there is no upgrade to judge, which differs from one the player cannot afford.
  if (!costs) {
    return std::nullopt;
  }
  // In 64 bits: owned cards can go negative when a caller overspends.
  const auto clamp = [](std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
  };
  // Positive means short, zero or negative means enough: a cost of 10 with 4 owned gives 6, with
  // 12 owned gives -2, which is reported as 0 below.
  const std::int32_t missingCards = clamp(std::int64_t{costs->Card()} - item.GetNumberOfOwnedCards());
  const std::int32_t missingCola = clamp(std::int64_t{costs->Cola()} - Cola());
  float coins = 0.0f;
  if (IPlayerConfig* config = IPlayerConfig::Current()) {
    if (missingCards > 0) {
      coins += config->MissingCardEqualsCoinAmount(item.GetItemRarity(), missingCards, item.GetUpgradeableType());
    }
    if (missingCola > 0) {
      coins += config->MissingColaEqualsCoinAmount(missingCola);
    }
  }
  // A started coin counts in full, so 12.1 becomes 13.
  const double ceiling = std::ceil(static_cast<double>(coins));
  AffordUpgradeInfo info;
  info.CanAffordUpgradeByMaterial = missingCola <= 0 && missingCards <= 0;
  info.MissingCard = std::max(0, missingCards);
  info.MissingCola = std::max(0, missingCola);
  // NaN and amounts too large for 32 bits become the maximum before the cast, so neither can turn
  // into a low price.
  info.MissingEqualsCoinsAmount = ceiling > std::numeric_limits<std::int32_t>::max() || std::isnan(ceiling)
                                      ? std::numeric_limits<std::int32_t>::max()
                                      : static_cast<std::int32_t>(ceiling);
  return info;
}

// [Towns and seasons]

void UserData::SetContentMode(Content mode) {
  PlayerServiceHooks& services = Services();
  if (services.utcNow) {
    // Must come before _contentMode changes, so the time is recorded on the town being left and
    // not on the one being entered.
    CurrentUserVariedData()->SetLastActiveTime(services.utcNow());
  }
  _contentMode = mode;
  IPlayerConfig* config = IPlayerConfig::Current();
  if (config) {
    // The config hears of the new mode before StartingCash() is asked below.
    config->HandleContentChanged();
  }
  if (mode == Content::TimeLimitedEvent) {
    const auto town = EventUserData();
    // Starting cash is given on the first entry only; clearing the flag lets later visits keep
    // their balance. It is set directly, without OnCashChanged.
    if (town->IsFirstStart()) {
      town->SetCash(config ? config->StartingCash() : 0.0);
      town->SetIsFirstStart(false);
    }
  }
  // Goals, businesses and characters switch before OnContentChanged, so its listeners find them
  // updated, and business resumes only after those listeners have run.
  Call(services.changeGoalAssociateMode, static_cast<std::int32_t>(mode));
  Call(services.businessContentChanged);
  Call(services.charactersContentChanged);
  Call(services.goalsContentChanged);
  OnContentChanged.Invoke();
  Call(services.resumeBusiness);
}

void UserData::ResetOnAscension(std::int32_t newSeasonIndex) {
  // Raised while the old season's data is still in place, so listeners can read it one last time.
  OnAscensionStarted.Invoke();
  const auto town = CurrentUserVariedData();
  town->ResetOnSeasonChanged();
  // The index is stored before the config loads its season data, and StartingCash() is read only
  // after that load.
  town->SetActiveSeasonIndex(newSeasonIndex);
  IPlayerConfig* config = IPlayerConfig::Current();
  if (config) {
    config->LoadSeasonData();
  }
  // Replaces the balance without raising OnCashChanged; OnAscensionFinished signals that the whole
  // reset is done.
  town->SetCash(config ? config->StartingCash() : 0.0);
  PlayerServiceHooks& services = Services();
  Call(services.businessResetOnAscension);
  Call(services.refreshActiveGoalSubItems);
  Call(services.enterNextSeason, newSeasonIndex);
  OnAscensionFinished.Invoke();
}

void UserData::SetCoins(std::int32_t value) {
  // Stored and announced on every call, also when the value stays the same.
  SetProperty(CoinsProperty.Key(), value);
  OnCoinsChanged.Invoke(value);
}

const GsonSchema& UserData::Schema() {
  static const GsonSchema schema(
      "UserData", {GsonMember::Of(PermanentUserDataProperty), GsonMember::Of(LastTimeLimitedEventDataProperty),
                   GsonMember::Of(SettingSwicherProperty), GsonMember::Of(FeatureSwitcherProperty),
                   GsonMember::Of(AppVersionProperty), GsonMember::Of(EventUserDataProperty),
                   GsonMember::Of(CoinsProperty), GsonMember::Of(LastStoreTimestampProperty)});
  return schema;
}

}  // namespace game
