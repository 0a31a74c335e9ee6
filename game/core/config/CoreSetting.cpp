/*
 * Turns a card type, a rarity and an index into one upgrade cost. CostListOf picks the list, then
 * GetUpgradeCosts checks the range; either step can end in nullptr, so callers must test the
 * result.
 */
#include "game/core/config/CoreSetting.h"

namespace game {

const std::vector<UpgradeCost>* CoreSetting::CostListOf(ItemRarity rarity, UpgradeableType type) const {
  if (type == UpgradeableType::Character) {
    switch (rarity) {
      case ItemRarity::Common: return &_commonCharacterUpgradeCosts;
      case ItemRarity::Rare: return &_rareCharacterUpgradeCosts;
      case ItemRarity::Epic: return &_epicCharacterUpgradeCosts;
      case ItemRarity::Legendary: return &_legendaryCharacterUpgradeCosts;
      default: return nullptr;
    }
  }
  if (type == UpgradeableType::Business && rarity == ItemRarity::Common) {
    return &_commonBusinessUpgradeCosts;
  }
  return nullptr;
}

const UpgradeCost* CoreSetting::GetUpgradeCostsByRarity(ItemRarity rarity, int index, UpgradeableType type) const {
  const auto* costs = CostListOf(rarity, type);
  return costs ? GetUpgradeCosts(*costs, index) : nullptr;
}

const UpgradeCost* CoreSetting::GetUpgradeCosts(const std::vector<UpgradeCost>& costs, int index) {
  // With three entries, indexes 0 to 2 give a cost, while 3 gives nullptr.
  if (index < 0 || index >= static_cast<int>(costs.size())) {
    return nullptr;
  }
  return &costs[index];
}

}  // namespace game
