/*
 * Checks how the road is stacked from pieces for a given number of businesses, and what the rest
 * of the map derives from it: site positions, content height, path corners and the depth of
 * walking customers. Pieces are listed from the top down, while sites and the gathered anchor
 * lists run from the bottom up, so several checks turn an index round. A map is built per test, or
 * per case in the first one.
 */
#include "game/map/MapTower.h"

#include <gtest/gtest.h>

#include "engine/templates/Templates.h"
#include "game/core/ObjectPool.h"
#include "game/core/TransformExtensions.h"
#include "tests/game/map/MapFixture.h"

namespace game {
namespace {

using testing::MapFixture;

class MapTowerTest : public MapFixture {};

// A left piece is recognised by its half turn about the vertical axis; a right piece has none.
bool IsMirrored(const engine::Ref<engine::SceneObject>& piece) {
  return engine::Transform::Of(*piece)->localEulerAngles().y == 180.0f;
}

// Counted from the top, piece r of n is a right one when n - 1 - r is even. For n = 3 that gives
// right, left, right; for n = 2 left, right.
TEST_F(MapTowerTest, BusinessPiecesAlternateSoTheBottomOneIsAlwaysARightPiece) {
  struct Case {
    int businesses;
    std::vector<bool> rightFromTop;
  };
  for (const Case& c : {Case{1, {true}}, Case{2, {false, true}}, Case{3, {true, false, true}},
                        Case{4, {false, true, false, true}}}) {
    SCOPED_TRACE(c.businesses);
    BuildMap(c.businesses);
    const auto& roads = map->MapTower()->MapRoads();
    ASSERT_EQ(roads.size(), c.rightFromTop.size() + 1);  // the first road leads
    EXPECT_EQ(roads[0]->name(), "FirstRoad");
    for (std::size_t r = 0; r < c.rightFromTop.size(); ++r) {
      EXPECT_EQ(!IsMirrored(roads[r + 1]), c.rightFromTop[r]) << "piece " << r;
    }
    // The map is destroyed before the next case builds its own, so that two maps never stand side
    // by side.
    engine::DestroyNow(engine::Ref<engine::SceneObject>(&map->sceneObject()));
  }
}

TEST_F(MapTowerTest, SitesStandAtTheAnchorsFromTheBottomUpAndAlternateLeftAndRight) {
  BuildMap(3);
  using Orientation = BusinessItem::BusinessOrientation;
  const Orientation expected[] = {Orientation::Left, Orientation::Right, Orientation::Left};
  MapTower& tower = *map->MapTower();
  // The sites moved with the scroll to the bottom site; so did the anchors.
  std::vector<engine::Ref<engine::SceneObject>> anchors;
  // The search meets the anchors from the top down, so site i belongs to anchor 2 - i: the bottom
  // site 0 to the last one found.
  TransformExtensions::GetChildsLikeNameInAllChilds(tower.sceneObject(), MapTower::BusinessPosName, anchors);
  ASSERT_EQ(anchors.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Site(i).Orientation(), expected[i]);
    EXPECT_EQ(Site(i).GetBusinessItemId(), i + 1);
    const engine::Vector3 site = engine::Transform::Of(Site(i).sceneObject())->position();
    const engine::Vector3 anchor = engine::Transform::Of(*anchors[static_cast<std::size_t>(2 - i)])->position();
    EXPECT_NEAR(site.x, anchor.x, 0.01f);
    EXPECT_NEAR(site.y, anchor.y, 0.01f);
  }
  EXPECT_LT(tower.GetBusinessRoadForkPos(0).y, tower.GetBusinessRoadForkPos(1).y);
  EXPECT_LT(tower.GetBusinessRoadForkPos(1).y, tower.GetBusinessRoadForkPos(2).y);
  // A Left site stands on a right piece, left of the road's middle.
  EXPECT_LT(tower.GetBusinessRoadForkPos(0).x, tower.GetBusinessRoadForkPos(1).x);
  // An index below 0 or past the last site gives the zero vector.
  for (int outside : {-1, 3}) {
    const engine::Vector3 none = tower.GetBusinessRoadForkPos(outside);
    EXPECT_EQ(none.x, 0.0f);
    EXPECT_EQ(none.y, 0.0f);
  }
  // The top site is the container's first child.
  EXPECT_EQ(map->MapScreenBusinessPanel()->_mapBusinessContainer->GetChild(0)->name(), "BusinessItem_3");
  EXPECT_EQ(Site(0).sceneObject().name(), "BusinessItem_1");
}

TEST_F(MapTowerTest, TheContentLeavesOutTheOffMapPiecesAndTheMapOpensAtTheBottomSite) {
  BuildMap(3);
  MapTower& tower = *map->MapTower();
  // Adds up eight pieces: two off the map, the top road, the first road, three business pieces and
  // the bottom road. The content height is the same sum without the two off-map ones.
  const float roadHeight = 2 * MapTemplates::OutOfMapHeight + MapTemplates::RoadTopHeight + MapTemplates::FirstRoadHeight +
                           3 * MapTemplates::BusinessRoadHeight + MapTemplates::RoadBottomHeight;
  EXPECT_FLOAT_EQ(engine::RectTransform::Of(tower.sceneObject())->size().y, roadHeight);
  EXPECT_FLOAT_EQ(tower.GetMapContentHeight(), roadHeight - 2 * MapTemplates::OutOfMapHeight);
  EXPECT_FLOAT_EQ(map->_mapContent->size().y, tower.GetMapContentHeight());
  EXPECT_LT(map->MapScrollViewAutoScroll()->_scrollRect->verticalNormalizedPosition(), 0.2f);
}

TEST_F(MapTowerTest, AnchorListsAreGatheredBottomUpWithTheFirstRoadsFreeBonusTwice) {
  BuildMap(2);
  MapTower& tower = *map->MapTower();
  const auto& bonus = tower.FreebonusPos();
  ASSERT_EQ(bonus.size(), 1u + 2u + 1u + 1u);  // bottom road, two business pieces, the first road twice
  EXPECT_EQ(bonus[3], bonus[4]);
  // Compares addresses: a second call must return the same list, not gather a new one.
  EXPECT_EQ(&tower.FreebonusPos(), &bonus);  // kept
  const auto& right = tower.RightPathCorners();
  const auto& left = tower.LeftPathCorners();
  // Bottom road 3, two corners per business piece, one at the top road.
  ASSERT_EQ(right.size(), 3u + 4u + 1u);
  ASSERT_EQ(left.size(), right.size());
  // With an even number of businesses the right path ends at the top road's left corner.
  EXPECT_NE(right.back()->name().find(MapTower::LeftCornerName), std::string::npos);
  EXPECT_NE(left.back()->name().find(MapTower::RightCornerName), std::string::npos);
  EXPECT_LT(engine::Transform::Of(*right.front())->position().y, engine::Transform::Of(*right.back())->position().y);
}

// The reference is the object a customer at that corner is sorted against, and the flag tells on
// which side of it. With two businesses the path has 8 corners; index 8, one past the last corner,
// is still valid, while -1 and 9 give none.
TEST_F(MapTowerTest, CustomerDepthFollowsTheDoorTheStageAndTheSites) {
  BuildMap(2);
  MapTower& tower = *map->MapTower();
  const auto& path = tower.RightPathCorners();
  const int length = static_cast<int>(path.size());  // 8
  struct Case {
    int index;
    std::string reference;  // empty: none
    bool up;
  };
  const Case cases[] = {{-1, "", true},          {0, "LeftDoor", true},         {1, "stage", true},
                        {2, "stage", true},      {3, "BusinessItem_1", false},  {4, "BusinessItem_2", false},
                        {5, "BusinessItem_2", true}, {length, "BusinessItem_2", true}, {length + 1, "", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    // Starts as the opposite of the expected value, so a call that leaves the flag unwritten fails
    // the check.
    bool up = !c.up;
    const engine::Ref<engine::Transform> reference = tower.GetCustomerDepthInfo(c.index, path, up);
    if (c.reference.empty()) {
      EXPECT_FALSE(reference);
      continue;
    }
    ASSERT_TRUE(reference);
    EXPECT_EQ(reference->sceneObject().name(), c.reference);
    EXPECT_EQ(up, c.up);
  }
  bool up = false;
  EXPECT_FALSE(tower.GetCustomerDepthInfo(0, {}, up));
}

TEST_F(MapTowerTest, RecycleGivesEveryPieceBackToThePool) {
  BuildMap(2);
  MapTower& tower = *map->MapTower();
  // Two off-map pieces, the top, first and bottom roads and two business pieces.
  ASSERT_EQ(tower.sceneObject().childCount(), 7u);
  tower.Recycle();
  EXPECT_EQ(tower.sceneObject().childCount(), 0u);
  // Of the two business pieces only the bottom one is a right piece, so one comes back to that
  // prefab's pool.
  EXPECT_EQ(ObjectPool::Instance().CountPooled(tower._rightMapRoadResourcesReferencePrefab.asset()), 1u);
}

}  // namespace
}  // namespace game
