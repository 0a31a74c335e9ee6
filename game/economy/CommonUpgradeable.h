#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/core/config/IUpgradeableConfig.h"
#include "game/economy/UpgradeBonusInfo.h"
#include "game/player/IUpgradeable.h"
#include "game/player/IUpgradeableData.h"

namespace game {

// A card item over its saved record and its definition: level (0 = locked), owned cards, the
// perks of the reached levels (one accumulated perk per type, multiplied), unlock and upgrade.
// Both the record and the definition outlive the item.
class CommonUpgradeable : public IUpgradeable {
 public:
  std::optional<UpgradeCost> GetUpgradeCosts() override;
  bool HasNextLevel() override;
  std::int32_t GetCurrentLevel() override { return _upgradeableData.GetCurrentLevel(); }
  std::int32_t GetNumberOfOwnedCards() override { return _upgradeableData.GetNumOfCard(); }
  bool ChangeNumberOfOwnedCards(std::int32_t amount) override;
  bool Upgrade() override;
  bool IsUnlocked() override { return GetCurrentLevel() > 0; }
  bool Unlock() override;
  ItemRarity GetItemRarity() override { return _upgradeableConfig.GetItemRarity(); }
  std::int32_t GetUpgradeableId() override { return _upgradeableConfig.GetPropId(); }
  const std::optional<UpgradeBonusInfo>& GetUpgradingBonusInfo() const { return _cacheUpgradeBonusInfo; }

  // The perk of the next level; none at the top level or while locked.
  std::optional<UpgradePerk> NextLevelProfit();
  // One accumulated perk per type, in the order the types were first reached.
  const std::vector<UpgradePerk>& CurrentBonuses() const { return _currentBonusesDictionary; }
  // 1 when no reached perk has that type.
  double GetBonusByType(BonusType type) const;

 protected:
  CommonUpgradeable(IUpgradeableData& data, const IUpgradeableConfig& config);

  // Applies perks to what they boost.
  virtual void ConsumeBonus(const std::vector<UpgradePerk>& perks) = 0;
  virtual UpgradeBonusInfo CacheUpgradeBonusInfo() = 0;
  // The type and amount of the next level's perk and the item's product of that type.
  UpgradeBonusInfo NextLevelBonusInfo();
  // For the derived constructors: folds and applies the perks of the reached levels.
  void ApplyReachedPerks();

 private:
  bool PrepareUpgrade();
  void PerformUpgrade();
  void FoldPerk(const UpgradePerk& perk);

  IUpgradeableData& _upgradeableData;
  const IUpgradeableConfig& _upgradeableConfig;
  std::vector<UpgradePerk> _currentBonusesDictionary;
  std::optional<UpgradeBonusInfo> _cacheUpgradeBonusInfo;
};

}  // namespace game
