/*
 * Checks what the map screen announces to the outside: the delayed goal offer, finished production
 * cycles and scrolling. Each test builds the map, attaches a counter or list to a hook or
 * callback, and then steps frames or time.
 */
#include "game/map/MapScreen.h"

#include <gtest/gtest.h>

#include "game/map/MapHudHooks.h"
#include "game/map/MapNotificationsPanel.h"
#include "tests/game/map/MapFixture.h"

namespace game {
namespace {

using testing::MapFixture;

class MapScreenTest : public MapFixture {
 protected:
  void TearDown() override {
    MapHudHooks::Current() = MapHudHooks{};
    MapFixture::TearDown();
  }
};

// A frame is 0.1 s, so there is no offer after 8 frames and one after 11. The second entry gets 20
// frames, twice the delay, and must add none.
TEST_F(MapScreenTest, TheNewGoalOfferComesOnceASecondAfterTheFirstEntry) {
  BuildMap(2);
  int offers = 0;
  MapHudHooks::Current().TryShowFirstNewGoalDialog = [&] { ++offers; };
  map->OnScreenEnter();
  engine::Application::RunFrames(8);  // 0.8 s
  EXPECT_EQ(offers, 0);
  engine::Application::RunFrames(3);
  EXPECT_EQ(offers, 1);
  map->OnScreenEnter();
  engine::Application::RunFrames(20);
  EXPECT_EQ(offers, 1);
}

TEST_F(MapScreenTest, ACompletedCycleIsAnnouncedAndTheFullScreenModeHidesTheArrows) {
  BuildMap(1);
  std::vector<int> completed;
  map->OnBusinessProductionCompletedCallback.Add([&](Business& business) { completed.push_back(business.BusinessID()); });
  Business& business = MapBusiness();
  SetCash(business.BuildCost());
  ASSERT_TRUE(business.Build());
  Run(TimeSpan::FromSeconds(61));
  EXPECT_EQ(completed, std::vector<int>{1});
  map->SetFullScreen(true);
  EXPECT_FALSE(map->MapNotificationsPanel()->sceneObject().activeSelf());
  map->SetFullScreen(false);
  EXPECT_TRUE(map->MapNotificationsPanel()->sceneObject().activeSelf());
}

TEST_F(MapScreenTest, AScrollRaisesTheMapsScrollEvent) {
  BuildMap(3);
  int scrolls = 0;
  // Added after the map has opened, so the opening scroll is not counted.
  map->onScrollMap.Add([&] { ++scrolls; });
  map->ReScrollViewToBusinessImmediately(3);
  engine::Application::StepFrame();
  EXPECT_GT(scrolls, 0);
  // Position 0 is the bottom and 1 the top; business 3 is the topmost of three.
  EXPECT_GT(map->MapScrollViewAutoScroll()->_scrollRect->verticalNormalizedPosition(), 0.5f);
}

}  // namespace
}  // namespace game
