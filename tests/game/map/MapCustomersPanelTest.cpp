/*
 * Follows walking customers from the panel's queue over the road to their pool. A queued customer
 * enters the map when the interval of a side has run out, walks the corners of the left or right
 * path, and at the end queues a successor before it is pooled. Spawn times and sides are random,
 * so the tests check ranges and read the direction from the walker instead of expecting fixed
 * values.
 */
#include "game/map/MapCustomersPanel.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/map/MapCustomer.h"
#include "game/map/MapTower.h"
#include "tests/game/map/MapFixture.h"

namespace game {
namespace {

using testing::MapFixture;

class MapCustomersPanelTest : public MapFixture {
 protected:
  MapCustomersPanel& panel() { return *map->MapCustomersPanel(); }
  // The walking customers anywhere under the map.
  std::vector<engine::Ref<MapCustomer>> Walking() {
    // Searches the whole tree under the map, because a walker changes its parent on the way, from
    // the stage to a road piece or a site. Being active in the hierarchy is what tells it from a
    // pooled one.
    std::vector<engine::Ref<MapCustomer>> found;
    // A lambda cannot call itself by name unless it is stored in a named object such as this
    // std::function.
    std::function<void(engine::SceneObject&)> visit = [&](engine::SceneObject& object) {
      if (const engine::Ref<MapCustomer> customer = object.GetComponent<MapCustomer>(); customer && object.activeInHierarchy()) {
        found.push_back(customer);
      }
      for (std::size_t i = 0; i < object.childCount(); ++i) {
        // Empty child references are skipped, as the loop goes by index over the child count.
        if (const engine::Ref<engine::SceneObject> child = object.GetChild(i)) {
          visit(*child);
        }
      }
    };
    visit(map->sceneObject());
    return found;
  }
};

TEST_F(MapCustomersPanelTest, TheRoadStaysEmptyUntilACustomerIsQueuedAndSpawnsComeOneToFiveSecondsApart) {
  BuildMap(3);
  // 200 frames cover several intervals on both sides, so freshly drawn values are checked too and
  // not just the first pair.
  for (int second = 0; second < 20; ++second) {
    engine::Application::RunFrames(10);
    EXPECT_GE(panel().LeftInterval(), MapCustomersPanel::MIN_TIME_INTERVAL_ADD_CUSTOMER);
    EXPECT_LE(panel().LeftInterval(), MapCustomersPanel::MAX_TIME_INTERVAL_ADD_CUSTOMER);
    EXPECT_GE(panel().RightInterval(), MapCustomersPanel::MIN_TIME_INTERVAL_ADD_CUSTOMER);
    EXPECT_LE(panel().RightInterval(), MapCustomersPanel::MAX_TIME_INTERVAL_ADD_CUSTOMER);
  }
  EXPECT_TRUE(Walking().empty()) << "nothing seeds the queue";
  panel().AddCustomer(2);
  engine::Application::RunFrames(52);  // at most one interval and a frame
  ASSERT_EQ(Walking().size(), 1u);
  // The customer leaves the queue at the moment it is spawned, so it is never counted in both
  // places.
  EXPECT_EQ(panel().QueuedCustomers(), 0u);
  const MapCustomer& walker = *Walking().front();
  EXPECT_NE(walker.sceneObject().name().find("_Customer_2"), std::string::npos);
  EXPECT_GE(walker.CurPathIndex(), 0);
}

TEST_F(MapCustomersPanelTest, ACustomerWalksItsPathFacingItsWayAndIsReplacedByAnotherAtTheEnd) {
  BuildMap(2);
  panel().AddCustomer(1);
  engine::Application::RunFrames(52);
  ASSERT_EQ(Walking().size(), 1u);
  engine::Ref<MapCustomer> walker = Walking().front();
  // The side was drawn at random, so the path to compare with is picked by the walker's own
  // direction.
  const std::vector<engine::Ref<engine::SceneObject>>& path =
      walker->MoveLeft() ? map->MapTower()->LeftPathCorners() : map->MapTower()->RightPathCorners();
  ASSERT_GE(path.size(), 3u);
  int lastIndex = walker->CurPathIndex();
  // The frame limit keeps a stuck walker from hanging the test; the ASSERT after the loop then
  // reports it.
  for (int frame = 0; frame < 3000 && walker->Moving(); ++frame) {
    engine::Application::StepFrame();
    EXPECT_GE(walker->CurPathIndex(), lastIndex) << "corners are passed in order";
    lastIndex = walker->CurPathIndex();
    // The last corner has no next one to face, so the check stops one short of the end of the
    // path.
    if (walker->Moving() && walker->CurPathIndex() + 1 < static_cast<int>(path.size())) {
      const float from = engine::Transform::Of(*path[static_cast<std::size_t>(walker->CurPathIndex())])->position().x;
      const float to = engine::Transform::Of(*path[static_cast<std::size_t>(walker->CurPathIndex()) + 1])->position().x;
      // The picture looks left at scale 1 and is mirrored to -1 when the next corner lies further
      // right. Two corners with the same x keep it at 1.
      EXPECT_EQ(engine::Transform::Of(walker->sceneObject())->localScale().x, to > from ? -1.0f : 1.0f);
    }
  }
  ASSERT_FALSE(walker->Moving());
  // Counts from 0, so a path of 5 corners ends at index 4.
  EXPECT_EQ(walker->CurPathIndex(), static_cast<int>(path.size()) - 1);
  const engine::Vector3 end = engine::Transform::Of(*path.back())->position();
  EXPECT_NEAR(engine::Transform::Of(walker->sceneObject())->position().y, end.y, 0.01f);
  // The walk's end queues one random customer; the finished one fades and goes back to the pool.
  EXPECT_EQ(panel().QueuedCustomers() + Walking().size(), 2u);
  engine::Application::RunFrames(3);
  // The reference would turn empty if the object had been destroyed, so this tells pooling from
  // destroying.
  ASSERT_TRUE(walker) << "pooled, not destroyed";
  EXPECT_FALSE(walker->sceneObject().activeInHierarchy());
}

TEST_F(MapCustomersPanelTest, ATornDownMapTakesItsWalkersBackToTheirPoolNotIntoThePooledRoad) {
  BuildMap(2);
  panel().AddCustomer(3);
  engine::Application::RunFrames(80);  // spawned and past the stage, under a road piece or a site
  ASSERT_EQ(Walking().size(), 1u);
  engine::Ref<MapCustomer> walker = Walking().front();
  // Recycles the tower while the walker still hangs under one of its pieces, then destroys the
  // map; the walker has to be taken out before its parent goes.
  map->MapTower()->Recycle();
  engine::DestroyNow(engine::Ref<engine::SceneObject>(&map->sceneObject()));
  ASSERT_TRUE(walker) << "pooled, not destroyed";
  EXPECT_FALSE(walker->sceneObject().activeInHierarchy());
  // Climbs through all parents of the pooled walker. A road piece or a tower among them would mean
  // that the walker was put away inside it and would come back with it on the next map.
  for (engine::Ref<engine::SceneObject> up = walker->sceneObject().parent(); up; up = up->parent()) {
    EXPECT_EQ(up->GetComponent<MapTower>(), nullptr);
    EXPECT_EQ(up->name().find("Road"), std::string::npos) << up->name();
  }
}

}  // namespace
}  // namespace game
