/*
 * Checks which markers count as outside the visible part of the map and which of them the up and
 * down arrows point to. The first test feeds plain numbers to the distance functions; the others
 * work on a built map, with hand-placed markers and then with a site's own collect button. Markers
 * are registered under a pointer key, and that key is also what removes them.
 */
#include "game/map/MapNotificationsPanel.h"

#include <gtest/gtest.h>

#include "engine/ui/Screen.h"
#include "tests/game/map/MapFixture.h"

namespace game {
namespace {

using testing::MapFixture;

constexpr float H = static_cast<float>(engine::Screen::kReferenceHeight);

// A distance above 0 means the pin lies outside on that side. The band runs from -480 to H - 480
// with both ends inside: H - 480 is not above but H - 479 is, and -480 is not below but -481 is.
TEST(MapNotificationsPanelBand, TheVisibleBandIsTheScreenShifted480PixelsDown) {
  struct Case {
    float pinY;  // pixels from the screen's bottom
    bool above;
    bool below;
  };
  const Case cases[] = {{H - 480, false, false}, {H - 479, true, false}, {H, true, false},     {H / 2, false, false},
                        {-480, false, false},    {-481, false, true},    {-2000, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pinY);
    EXPECT_EQ(MapNotificationsPanel::AboveDistance(c.pinY, 0, H, H) > 0, c.above);
    EXPECT_EQ(MapNotificationsPanel::BelowDistance(c.pinY, 0, H, H) > 0, c.below);
  }
}

class MapNotificationsPanelTest : public MapFixture {
 protected:
  engine::Ref<engine::SceneObject> Marker(const char* name, float screenY) {
    // The panel covers the screen: its local y 0 is the screen's middle.
    auto object = engine::SceneObject::Create(name, engine::Ref<engine::SceneObject>(&panel().sceneObject()));
    engine::RectTransform::Of(*object)->anchoredPosition = {0, screenY - H / 2};
    return object;
  }
  MapNotificationsPanel& panel() { return *map->MapNotificationsPanel(); }
};

// Measured from the band's ends, NearAbove is 80 pixels out, FarAbove 880 and Below 120, while
// Inside sits exactly on the upper end and so gets no arrow.
TEST_F(MapNotificationsPanelTest, ArrowsPointToTheNearestMarkerOutsideTheBand) {
  BuildMap(1);
  auto farAbove = Marker("FarAbove", H + 400);
  auto nearAbove = Marker("NearAbove", H - 400);
  auto inside = Marker("Inside", H - 480);
  auto below = Marker("Below", -600);
  // Only the addresses serve as keys; the values are never read.
  int keys[4];
  panel().AddNotification(&keys[0], farAbove);
  panel().AddNotification(&keys[1], nearAbove);
  panel().AddNotification(&keys[2], inside);
  EXPECT_EQ(panel().ClosestAbove()->scrollTo, nearAbove);
  EXPECT_FALSE(panel().ClosestBelow());
  EXPECT_TRUE(panel()._upArrow->sceneObject().activeSelf());
  EXPECT_FALSE(panel()._downArrow->sceneObject().activeSelf());
  // A key already registered keeps its marker.
  panel().AddNotification(&keys[1], below);
  EXPECT_EQ(panel().ClosestAbove()->scrollTo, nearAbove);
  EXPECT_FALSE(panel().ClosestBelow());
  panel().AddNotification(&keys[3], below);
  EXPECT_EQ(panel().ClosestBelow()->scrollTo, below);
  // A marker whose target is gone is dropped at the next refresh.
  engine::DestroyNow(nearAbove);
  panel().Refresh();
  EXPECT_FALSE(panel().IsNotificationRegistered(&keys[1]));
  EXPECT_EQ(panel().ClosestAbove()->scrollTo, farAbove);
  // Removing a marker updates the arrows without a call to Refresh. The marker of keys[2] is still
  // registered here, but it is inside the band, so both arrows are hidden.
  panel().RemoveNotification(&keys[0]);
  panel().RemoveNotification(&keys[3]);
  EXPECT_FALSE(panel()._upArrow->sceneObject().activeSelf());
  EXPECT_FALSE(panel()._downArrow->sceneObject().activeSelf());
}

// The site uses its collect button's scene object as the key. The registration must appear once a
// cycle's cash is waiting and be gone a frame after the collect.
TEST_F(MapNotificationsPanelTest, ASiteWithCashWaitingRegistersItsCollectButton) {
  BuildMap(1);
  Business& business = MapBusiness();
  SetCash(business.BuildCost());
  ASSERT_TRUE(business.Build());
  Run(TimeSpan::FromSeconds(62));
  BusinessItem& site = Site(0);
  EXPECT_TRUE(panel().IsNotificationRegistered(&site._collectionButton->sceneObject()));
  site.OnCollectionButtonClicked();
  engine::Application::StepFrame();
  EXPECT_FALSE(panel().IsNotificationRegistered(&site._collectionButton->sceneObject()));
}

}  // namespace
}  // namespace game
