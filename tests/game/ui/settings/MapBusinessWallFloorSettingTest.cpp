/*
 * Checks that a wall and floor lookup returns the row of the given business, or the default row
 * when the id is unknown.
 */
#include "game/ui/settings/MapBusinessWallFloorSetting.h"

#include <gtest/gtest.h>

#include "ViewSettingsFixture.h"

using namespace game;

namespace {

using MapBusinessWallFloorSettingTest = game::testing::ViewSettingsFixture;

TEST_F(MapBusinessWallFloorSettingTest, WallAndFloorOfABusinessElseTheDefault) {
  const auto walls = ui().MapBusinessWallFloorSetting();
  ASSERT_TRUE(walls);
  const MapBusinessWallFloorConfig& fallback = walls->_defaultBusinessWallFloorConfig;
  // Addresses are compared, not values, so an equal copy of the default row would not pass.
  EXPECT_EQ(&walls->GetMapBusinessWallFloorConfig(999), &fallback);
  const MapBusinessWallFloorConfig& lemonade = walls->GetMapBusinessWallFloorConfig(1);
  EXPECT_NE(&lemonade, &fallback);
  EXPECT_EQ(lemonade._mapBusinessId, 1);
  EXPECT_NE(lemonade.LeftWallColor(), fallback.LeftWallColor());
  EXPECT_GT(lemonade.FloorTileNum(), 0);
}

}  // namespace
