/*
 * Checks how an upgrade cost is chosen by rarity, level index and upgradeable type. Characters
 * have one list per rarity, businesses only a common one, and null answers every combination
 * without a cost.
 */
#include "game/core/config/CoreSetting.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Each list starts with a different card count, so reading the wrong list shows up as a wrong
// number.
CoreSetting Setting() {
  CoreSetting setting;
  setting._commonBusinessUpgradeCosts = {{2, 10, 0}, {4, 20, 0}};
  setting._commonCharacterUpgradeCosts = {{3, 0, 0}};
  setting._rareCharacterUpgradeCosts = {{5, 0, 0}};
  setting._epicCharacterUpgradeCosts = {{7, 0, 0}};
  setting._legendaryCharacterUpgradeCosts = {{9, 0, 0}};
  return setting;
}

TEST(CoreSetting, EachCharacterRarityHasItsOwnList) {
  const CoreSetting setting = Setting();
  const struct {
    ItemRarity rarity;
    int cards;
  } cases[] = {{ItemRarity::Common, 3}, {ItemRarity::Rare, 5}, {ItemRarity::Epic, 7}, {ItemRarity::Legendary, 9}};
  for (const auto& c : cases) {
    const UpgradeCost* cost = setting.GetUpgradeCostsByRarity(c.rarity, 0, UpgradeableType::Character);
    ASSERT_NE(cost, nullptr);
    EXPECT_EQ(cost->Card(), c.cards);
  }
  // No rarity means no list, even at an index that the other lists hold.
  EXPECT_EQ(setting.GetUpgradeCostsByRarity(ItemRarity::None, 0, UpgradeableType::Character), nullptr);
}

TEST(CoreSetting, OnlyCommonBusinessCardsHaveCosts) {
  const CoreSetting setting = Setting();
  const UpgradeCost* cost = setting.GetUpgradeCostsByRarity(ItemRarity::Common, 1, UpgradeableType::Business);
  ASSERT_NE(cost, nullptr);
  // Index 1 is the second entry, {2, 10, 0} being index 0.
  EXPECT_EQ(cost->Card(), 4);
  EXPECT_EQ(cost->Cola(), 20);
  // The rare, epic and legendary lists do have an entry at index 0, but those belong to characters
  // and must not leak into businesses.
  for (ItemRarity rarity : {ItemRarity::None, ItemRarity::Rare, ItemRarity::Epic, ItemRarity::Legendary}) {
    EXPECT_EQ(setting.GetUpgradeCostsByRarity(rarity, 0, UpgradeableType::Business), nullptr);
  }
  // A type value that is neither character nor business gives null too.
  EXPECT_EQ(setting.GetUpgradeCostsByRarity(ItemRarity::Common, 0, static_cast<UpgradeableType>(3)), nullptr);
}

TEST(CoreSetting, IndexOutsideTheListMeansNoNextLevel) {
  const CoreSetting setting = Setting();
  // The list has two entries, so -1 and 2 lie just outside the valid indexes 0 and 1.
  EXPECT_EQ(setting.GetUpgradeCostsByRarity(ItemRarity::Common, -1, UpgradeableType::Business), nullptr);
  EXPECT_EQ(setting.GetUpgradeCostsByRarity(ItemRarity::Common, 2, UpgradeableType::Business), nullptr);
}

}  // namespace
}  // namespace game
