/*
 * Tracks which perks of a definition an item has reached and passes them on to the derived class,
 * which applies them. Level n has its perk at index n - 1, so the current level is also the index
 * of the next perk. Reached perks are kept here as one product per type, while the targets of
 * ConsumeBonus multiply what they are given. Each perk must therefore reach them once: all
 * together at construction or unlock, then singly at each upgrade.
 */
#include "game/economy/CommonUpgradeable.h"

#include <algorithm>

#include "game/core/LoggerUtils.h"
#include "game/economy/EconomyContext.h"
#include "game/economy/IEconomyConfig.h"
#include "game/player/UserData.h"

namespace game {

CommonUpgradeable::CommonUpgradeable(IUpgradeableData& data, const IUpgradeableConfig& config)
    : _upgradeableData(data), _upgradeableConfig(config) {}

// Call once, from the derived constructor: ConsumeBonus is pure virtual while the base is being
// built, and a second call would multiply the perks in again.
void CommonUpgradeable::ApplyReachedPerks() {
  if (!IsUnlocked()) {
    return;
  }
  const std::vector<UpgradePerk>& perks = _upgradeableConfig.GetUpgradeBonuses();
  // A saved level beyond the list (definitions changed between versions) keeps the perks there are.
  const std::size_t reached = std::min(perks.size(), static_cast<std::size_t>(GetCurrentLevel()));
  for (std::size_t i = 0; i < reached; ++i) {
    FoldPerk(perks[i]);
  }
  ConsumeBonus(_currentBonusesDictionary);
}

// Perks of 2 and then 3 of the same type leave one entry of 6; a new type is appended.
void CommonUpgradeable::FoldPerk(const UpgradePerk& perk) {
  for (UpgradePerk& current : _currentBonusesDictionary) {
    if (current.UpgradeBonusType() == perk.UpgradeBonusType()) {
      current.SetUpgradeBonusAmount(current.UpgradeBonusAmount() * perk.UpgradeBonusAmount());
      return;
    }
  }
  _currentBonusesDictionary.push_back(perk);
}

double CommonUpgradeable::GetBonusByType(BonusType type) const {
  for (const UpgradePerk& current : _currentBonusesDictionary) {
    if (current.UpgradeBonusType() == type) {
      return current.UpgradeBonusAmount();
    }
  }
  return 1;
}

std::optional<UpgradeCost> CommonUpgradeable::GetUpgradeCosts() {
  const IEconomyConfig* config = EconomyContext::Current().config;
  // The cost index starts at 0 for the step from level 1 to 2, hence the level minus one.
  const UpgradeCost* cost =
      config ? config->GetUpgradeCostsByRarity(GetItemRarity(), GetCurrentLevel() - 1, GetUpgradeableType()) : nullptr;
  return cost ? std::optional<UpgradeCost>(*cost) : std::nullopt;
}

bool CommonUpgradeable::HasNextLevel() {
  // With five perks, level 4 still has a next level and level 5 does not.
  return IsUnlocked() && static_cast<std::size_t>(GetCurrentLevel()) < _upgradeableConfig.GetUpgradeBonuses().size();
}

std::optional<UpgradePerk> CommonUpgradeable::NextLevelProfit() {
  if (!HasNextLevel()) {
    return std::nullopt;
  }
  return _upgradeableConfig.GetUpgradeBonuses()[static_cast<std::size_t>(GetCurrentLevel())];
}

UpgradeBonusInfo CommonUpgradeable::NextLevelBonusInfo() {
  UpgradeBonusInfo info;
  if (const std::optional<UpgradePerk> next = NextLevelProfit()) {
    info.BonusType = next->UpgradeBonusType();
    // Read before the next perk is folded in, so this is the product the item has now.
    info.OldBonusAmount = GetBonusByType(next->UpgradeBonusType());
    info.NextLevelProfit = next->UpgradeBonusAmount();
  }
  return info;
}

bool CommonUpgradeable::ChangeNumberOfOwnedCards(std::int32_t amount) {
  _upgradeableData.ChangeNumOfCard(amount);
  return true;
}

bool CommonUpgradeable::Unlock() {
  if (IsUnlocked()) {
    return false;
  }
  _upgradeableData.Unlock();
  const std::vector<UpgradePerk>& perks = _upgradeableConfig.GetUpgradeBonuses();
  if (!perks.empty()) {
    FoldPerk(perks.front());
  }
  // The list was empty while the item was locked, so this passes on just the first perk.
  ConsumeBonus(_currentBonusesDictionary);
  return true;
}

// [Upgrade]

bool CommonUpgradeable::PrepareUpgrade() {
  if (!IsUnlocked()) {
    LoggerUtils::LogUpgradeError(GetUpgradeableType(), "Locked");
    return false;
  }
  if (!HasNextLevel()) {
    LoggerUtils::LogUpgradeError(GetUpgradeableType(), "NoNextLevel");
    return false;
  }
  UserData* user = EconomyContext::Current().userData;
  // The costs depend on the current level, so they must be read before the level is raised.
  const std::optional<UpgradeCost> costs = GetUpgradeCosts();
  if (!user || !costs) {
    return false;
  }
  const std::optional<AffordUpgradeInfo> afford = user->CanAffordUpgrade(*this);
  if (!afford) {
    return false;
  }
  if (afford->CanAffordUpgradeByMaterial) {
    user->SpendCurrency(UserData::Currency::Cola, costs->Cola());
    user->SpendCard(GetUpgradeableType(), GetUpgradeableId(), costs->Card());
    return true;
  }
  // Checked before anything is spent, so a refusal leaves all balances as they were.
  if (!user->CanAfford(UserData::Currency::Coins, afford->MissingEqualsCoinsAmount)) {
    return false;
  }
  user->SpendCurrency(UserData::Currency::Coins, afford->MissingEqualsCoinsAmount);
  // Coins cover just the shortage. With a cost of 100 Cola and 10 cards and 40 Cola missing, 60
  // Cola and 10 cards are spent besides the coins.
  user->SpendCurrency(UserData::Currency::Cola, costs->Cola() - afford->MissingCola);
  user->SpendCard(GetUpgradeableType(), GetUpgradeableId(), costs->Card() - afford->MissingCard);
  return true;
}

void CommonUpgradeable::PerformUpgrade() {
  // Taken before the record moves up: the old level is the index of the perk just gained.
  const std::size_t oldLevel = static_cast<std::size_t>(GetCurrentLevel());
  _upgradeableData.Upgrade();
  FoldPerk(_upgradeableConfig.GetUpgradeBonuses()[oldLevel]);
}

bool CommonUpgradeable::Upgrade() {
  if (!PrepareUpgrade()) {
    return false;
  }
  // Must come before PerformUpgrade, or it would describe the level after the new one.
  _cacheUpgradeBonusInfo = CacheUpgradeBonusInfo();
  const UpgradePerk next = _upgradeableConfig.GetUpgradeBonuses()[static_cast<std::size_t>(GetCurrentLevel())];
  // Passes the new perk alone, since the targets already hold the earlier ones: a product of 2
  // with a new perk of 3 becomes 6, whereas passing the accumulated 6 would give 12.
  ConsumeBonus({next});
  PerformUpgrade();
  if (const auto& hook = EconomyContext::Current().onUpgradeableUpgraded) {
    hook(*this);
  }
  return true;
}

}  // namespace game
