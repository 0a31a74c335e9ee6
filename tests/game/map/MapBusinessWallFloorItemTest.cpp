/*
 * Refreshes one wall and floor piece for a normal and a mirrored lot in turn, and compares its
 * position, wall colours and floor material with the configuration row. Because the same piece is
 * reused, each refresh has to set everything anew and must not build on what the last one left.
 */
#include "game/map/MapBusinessWallFloorItem.h"

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/templates/Templates.h"
#include "game/map/MapSiteTemplates.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/settings/MapBusinessWallFloorSetting.h"
#include "tests/game/map/MapFixture.h"

namespace game {
namespace {

using testing::MapFixture;

class MapBusinessWallFloorItemTest : public MapFixture {};

TEST_F(MapBusinessWallFloorItemTest, AMirroredLotSwapsItsWallColoursAndLiesOnTheOtherSide) {
  engine::Ref<MapBusinessWallFloorItem> piece =
      engine::Templates::Instantiate(MapSiteTemplates::WallFloorPath)->GetComponent<MapBusinessWallFloorItem>();
  ASSERT_TRUE(piece);
  const MapBusinessWallFloorConfig& row =
      UIConfigService::Instance().MapBusinessWallFloorSetting()->GetMapBusinessWallFloorConfig(2);
  const auto x = [](const engine::Ref<engine::Image>& image) {
    return engine::RectTransform::Of(image->sceneObject())->anchoredPosition.x;
  };
  // Reads the colour from the material, where the refresh puts it, and not from the image.
  const auto colour = [](const engine::Ref<engine::Image>& image) { return image->material->GetColor("_Color"); };
  // Taken before the first refresh, as the place of the left wall on a lot that is not mirrored.
  const float leftX = x(piece->_leftWallImage);
  // The same pooled piece serves sites of both sides, in any order.
  for (const bool mirrored : {false, true, false, true}) {
    SCOPED_TRACE(mirrored);
    piece->RefreshWallFloor(2, mirrored);
    EXPECT_EQ(x(piece->_leftWallImage), mirrored ? -leftX : leftX);
    // On a mirrored lot the left image lies on the right, so it takes the right wall's colour, and
    // the other way round.
    EXPECT_EQ(colour(piece->_leftWallImage), mirrored ? row.RightWallColor() : row.LeftWallColor());
    EXPECT_EQ(colour(piece->_rightWallImage), mirrored ? row.LeftWallColor() : row.RightWallColor());
    EXPECT_EQ(piece->_floorImage->material->shader(), engine::Material::kWallFloor);
    EXPECT_EQ(piece->_floorImage->material->GetFloat("_tileNum"), static_cast<float>(row.FloorTileNum()));
  }
}

}  // namespace
}  // namespace game
