/*
 * Checks level prices, summed upgrade costs and JSON reading of a business config. Prices come
 * from a table up to its last entry and grow from that entry by a coefficient beyond it. Most
 * price tests share a 100-entry table with easily traced numbers.
 */
#include "game/core/config/BusinessConfig.h"

#include <gtest/gtest.h>

#include "engine/json/JsonRecord.h"

namespace game {
namespace {

BusinessConfig HundredEntryTable() {
  BusinessConfig config;
  for (int i = 1; i <= 100; ++i) {
    // Level i sits at index i - 1 and costs ten times the level.
    config.costFrom0To100.push_back(i * 10.0);  // last entry 1000
  }
  config.costCoefficient = 1.07;
  return config;
}

TEST(BusinessConfig, PriceFollowsTheTableThenGrowsByTheCoefficient) {
  const BusinessConfig config = HundredEntryTable();
  EXPECT_DOUBLE_EQ(config.costAtLevel(1), 10);
  EXPECT_DOUBLE_EQ(config.costAtLevel(100), 1000);
  // First level past the table: 1000 * 1.07.
  EXPECT_DOUBLE_EQ(config.costAtLevel(101), 1070);
  // Two levels past it: 1000 * 1.07 * 1.07.
  EXPECT_NEAR(config.costAtLevel(102), 1144.9, 1e-9);
  // Building costs the same as level 1.
  EXPECT_DOUBLE_EQ(config.BuildCost(), 10);
}

TEST(BusinessConfig, NextUpgradeCostSumsTheFollowingLevels) {
  const BusinessConfig config = HundredEntryTable();
  // A zero or negative number of levels costs nothing.
  EXPECT_DOUBLE_EQ(config.GetNextUpgradeCostAtLevel(5, 0), 0);
  EXPECT_DOUBLE_EQ(config.GetNextUpgradeCostAtLevel(5, -2), 0);
  // The current level is not paid again: from level 5, three levels are 6, 7 and 8.
  EXPECT_DOUBLE_EQ(config.GetNextUpgradeCostAtLevel(5, 3), 60 + 70 + 80);
  // Crosses the end of the table: level 100 is its last entry, 101 and 102 are computed.
  EXPECT_NEAR(config.GetNextUpgradeCostAtLevel(99, 3), 1000 + 1070 + 1144.9, 1e-9);
}

TEST(BusinessConfig, EmptyTableNeverReadsOutOfRange) {
  const BusinessConfig config;
  EXPECT_EQ(config.BuildCost(), 0);
  EXPECT_EQ(config.costAtLevel(1), 0);
  // With no last entry to grow from, every level asked here costs 0.
  EXPECT_EQ(config.costAtLevel(50), 0);
}

TEST(BusinessConfig, ReadsItsAssetFieldsAndDefaultsToCommon) {
  BusinessConfig config;
  ASSERT_TRUE(engine::json::FromText(
      R"({"ID":4,"payout":2.5,"costCoefficient":1.1,"costFrom0To100":[5,6],"duration":3,
          "commonCharacterId":104,"rareCharacterId":204,"displayname":"Juice Bar",
          "upgradeBonuses":[{"_upgradeBonusType":1,"_upgradeBonusAmount":2}]})",
      config));
  EXPECT_EQ(config.Id(), 4);
  EXPECT_EQ(config.GetPropId(), 4);
  // The JSON gives no rarity, so this is the default.
  EXPECT_EQ(config.GetItemRarity(), ItemRarity::Common);
  EXPECT_DOUBLE_EQ(config.BaseProfit(), 2.5);
  EXPECT_DOUBLE_EQ(config.Duration(), 3);
  EXPECT_EQ(config.CommonCharacterId(), 104);
  EXPECT_EQ(config.RareCharacterId(), 204);
  EXPECT_EQ(config.DisplayName(), "Juice Bar");
  ASSERT_EQ(config.GetUpgradeBonuses().size(), 1u);
  EXPECT_EQ(config.GetUpgradeBonuses()[0].UpgradeBonusType(), BonusType::RevenueProfit);
}

}  // namespace
}  // namespace game
