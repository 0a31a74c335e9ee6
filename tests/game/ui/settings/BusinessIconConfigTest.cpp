/*
 * Checks icon lookups by business id and by bonus type, on rows built by hand and on the shipped
 * setting. The town switch and the unloading of assets change what one and the same setting object
 * returns for the revenue bonus.
 */
#include "game/ui/settings/BusinessIconConfig.h"

#include <gtest/gtest.h>

#include "ViewSettingsFixture.h"

using namespace game;

namespace {

using BusinessIconConfigTest = game::testing::ViewSettingsFixture;

BusinessIconAsset Row(int businessId, float red) {
  BusinessIconAsset row;
  row._businessId = businessId;
  row._bgColor = engine::Color(red, 0, 0, 1);
  return row;
}

TEST_F(BusinessIconConfigTest, BusinessRowsByIdFirstRowWinsAndMissesAreLookedForAgain) {
  BusinessIconConfig icons;
  // Id 1 appears twice with different reds, so reading 0.1 rather than 0.3 shows that the earlier
  // row is returned.
  icons._businessIconSprites = {Row(1, 0.1f), Row(2, 0.2f), Row(1, 0.3f)};
  ASSERT_NE(icons.GetBusinessIconAsset(1), nullptr);
  EXPECT_FLOAT_EQ(icons.GetBusinessIconAsset(1)->BgColor().r, 0.1f);
  EXPECT_EQ(icons.GetBusinessIconAsset(5), nullptr);
  // The miss on id 5 just above must not be remembered: a row appended afterwards has to be found
  // by the next call.
  icons._businessIconSprites.push_back(Row(5, 0.5f));
  ASSERT_NE(icons.GetBusinessIconAsset(5), nullptr);
  EXPECT_FLOAT_EQ(icons.GetBusinessIconAsset(5)->BgColor().r, 0.5f);
}

TEST_F(BusinessIconConfigTest, ShippedIconsCoverEveryBusinessOfBothTowns) {
  const auto icons = ui().BusinessIconConfig();
  ASSERT_TRUE(icons);
  for (int id : {1, 2, 52, 71, 78}) {
    const BusinessIconAsset* row = icons->GetBusinessIconAsset(id);
    ASSERT_NE(row, nullptr) << id;
    EXPECT_EQ(Name(row->BusinessIconSprite()), "business_" + std::to_string(id));
  }
  EXPECT_EQ(Name(icons->GetAllIconAsset().BusinessIconSprite()), "all_businesses");
  EXPECT_EQ(Name(icons->GetBossFightIconAsset().BusinessIconSprite()), "boss_fight");
}

TEST_F(BusinessIconConfigTest, BonusIconsByTypeWithTheRevenueIconFollowingTheTown) {
  const auto icons = ui().BusinessIconConfig();
  ASSERT_TRUE(icons);
  EXPECT_EQ(Name(icons->GetBonusIconSpriteByBonusType(BonusType::TapPowerProfit)), "bonus_tap");
  EXPECT_EQ(Name(icons->GetBonusIconSpriteByBonusType(BonusType::SpeedProfit)), "bonus_speed");
  EXPECT_EQ(Name(icons->GetBonusIconSpriteByBonusType(BonusType::None)), "none");
  const auto mainRevenue = icons->GetBonusIconSpriteByBonusType(BonusType::RevenueProfit);
  EXPECT_EQ(Name(mainRevenue), "award_revenue_bonus");
  SwitchToEventTown();
  // The icons pointer is kept across the switch, so a different sprite means the town is consulted
  // at lookup time.
  const auto eventRevenue = icons->GetBonusIconSpriteByBonusType(BonusType::RevenueProfit);
  ASSERT_TRUE(eventRevenue);
  EXPECT_NE(eventRevenue, mainRevenue);
  assets().UnloadAll();
  // Once the assets are unloaded the lookup must read as none, not return the sprite it gave
  // before.
  EXPECT_EQ(Name(icons->GetBonusIconSpriteByBonusType(BonusType::RevenueProfit)), "none");
}

}  // namespace
