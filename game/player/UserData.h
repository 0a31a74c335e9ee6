#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <optional>

#include "engine/core/Event.h"
#include "game/player/AffordUpgradeInfo.h"
#include "game/player/IUpgradeable.h"
#include "game/player/PlayerServiceHooks.h"
#include "game/player/PropInfo.h"
#include "game/player/FeatureSwitcher.h"
#include "game/player/GsonSchema.h"
#include "game/player/SettingSwicher.h"
#include "game/player/TimeLimitedEventData.h"
#include "game/player/UserVariedData.h"

namespace game {

// The root of the saved player data: both towns, settings, unlocked features and gold coins;
// and the one place through which balances, cards and the town in play change. Main thread only;
// callers test CanAfford before they spend.
class UserData : public GsonObject {
 public:
  enum class Currency : std::int32_t { None = 0, Cash = 1, Coins = 2, Cola = 3, USD = 4 };
  enum class Content : std::int32_t { Permanent = 0, TimeLimitedEvent = 1 };

  GSON_RECORD(UserVariedData, PermanentUserData)
  GSON_RECORD(TimeLimitedEventData, LastTimeLimitedEventData)
  GSON_RECORD(::game::SettingSwicher, SettingSwicher)
  GSON_RECORD(::game::FeatureSwitcher, FeatureSwitcher)
  GSON_VALUE(std::string, AppVersion, "")
  GSON_RECORD(UserVariedData, EventUserData)
  static constexpr GsonProperty<std::int32_t> CoinsProperty{"Coins", 0};
  std::int32_t Coins() { return GetProperty(CoinsProperty.Key(), CoinsProperty.defaultValue); }
  // Every write raises OnCoinsChanged.
  void SetCoins(std::int32_t value);
  GSON_VALUE(std::int64_t, LastStoreTimestamp, 0)

  // Not saved: the town in play and its balances.
  std::shared_ptr<UserVariedData> CurrentUserVariedData();
  double Cash() { return CurrentUserVariedData()->Cash(); }
  std::int32_t Cola() { return CurrentUserVariedData()->Cola(); }
  Content ContentMode() const { return _contentMode; }
  // The town switch; writing the current mode again runs it as well.
  void SetContentMode(Content mode);
  // 0 for the main town, the engaged event's theme for the event town.
  std::int32_t CurrentContentTheme();
  std::string UserId();

  void AddCurrency(Currency currency, double amount);
  void AddCash(double amount);
  void AddCola(std::int32_t amount);
  void AddCoins(std::int32_t amount) { SetCoins(WholeSum(Coins(), amount)); }
  void SpendCurrency(Currency currency, double amount);
  void SpendCash(double amount);
  void SpendCoins(std::int32_t amount) { SetCoins(WholeSum(Coins(), -std::int64_t{amount})); }
  void SpendCola(std::int32_t amount);
  // Counts the open display offsets, so that what the HUD does not show yet cannot be spent.
  // An amount that is not a finite number is never affordable.
  bool CanAfford(Currency currency, double amount);
  bool CanAfford(PropInfo& prop);
  void SpendProp(PropInfo& prop);
  void AddProp(PropInfo& prop);

  IUpgradeable* FindUpgradeable(UpgradeableType type, std::int32_t id);
  void UnlockUpgradeable(UpgradeableType type, std::int32_t id);
  void UpgradeUpgradeable(UpgradeableType type, std::int32_t id);
  void AddCard(UpgradeableType type, std::int32_t id, std::int32_t amount);
  void SpendCard(UpgradeableType type, std::int32_t id, std::int32_t amount);
  // None at the top level or without a cost table.
  std::optional<AffordUpgradeInfo> CanAffordUpgrade(IUpgradeable& item);

  // The move of the current town to its next season.
  void ResetOnAscension(std::int32_t newSeasonIndex);

  // A number as a whole number: to the nearest, halves to the even neighbour.
  static std::int32_t ToWholeNumber(double amount);
  // A whole-number balance changed by an amount, held at the ends of the 32-bit range.
  static std::int32_t WholeSum(std::int32_t balance, std::int64_t change);

  // The services' side of the operations; shared by every UserData of the process.
  static PlayerServiceHooks& Services();

  engine::Event<double> OnCashChanged;
  engine::Event<std::int32_t> OnColaChanged;
  engine::Event<std::int32_t> OnCoinsChanged;
  engine::Event<IUpgradeable&> OnUpgradeableUnlocked;
  engine::Event<IUpgradeable&> OnUpgradeableUpgraded;
  engine::Event<IUpgradeable&> OnUpgradeableCardChanged;
  engine::Event<> OnContentChanged;
  engine::Event<> OnAscensionStarted;
  engine::Event<> OnAscensionFinished;

  static const GsonSchema& Schema();

 private:
  double CurrencyOffset(Currency currency);

  Content _contentMode = Content::Permanent;
};

}  // namespace game
