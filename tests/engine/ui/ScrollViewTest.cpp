/*
 * Drives a vertical scroll view with scripted drags, direct pointer events and wheel turns, and
 * checks the content's offset, normalized position and velocity. The content hangs by its top, so
 * anchoredPosition.y is the distance scrolled, from 0 at the top to 1200 - 400 = 800 at the
 * bottom. ScriptedInput takes effect only as frames run, while EventSystem::Handle acts at once;
 * inertia and the elastic pull need frames in both cases. Pointer state is shared between tests,
 * so it is cleared before and after each one.
 */
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "UiFixture.h"
#include "engine/app/Application.h"
#include "engine/input/InputQueue.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/RectMask.h"

using namespace engine;

namespace {

class ScrollViewTest : public engine::testing::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    InstallPointerInput();
    // A 400 x 400 view in the middle of the screen (340..740, 760..1160) over content
    // 1200 tall hanging from the view's top.
    Ref<SceneObject> view = SceneObject::Create("view", canvasObject);
    Ref<RectTransform> vrt = RectTransform::Of(*view);
    vrt->sizeDelta = {400, 400};
    view->AddComponent<RectMask>();
    view->AddComponent<HitArea>();
    Ref<SceneObject> c = SceneObject::Create("content", view);
    content = RectTransform::Of(*c);
    content->anchorMin = content->anchorMax = content->pivot = {0.5f, 1.0f};
    content->sizeDelta = {400, 1200};
    c->AddComponent<Image>()->color = Color::red();
    scroll = view->AddComponent<ScrollView>();
    scroll->content = content;
    scroll->horizontal = false;
    // Only the vertical part is kept, in the order reported, so changes.front() is the first
    // movement of a test.
    scroll->onValueChanged.Add([this](Vector2 v) { changes.push_back(v.y); });
  }
  // Input state is cleared before the base fixture takes the scene down, the reverse of SetUp.
  void TearDown() override {
    EventSystem::Reset();
    ScriptedInput::Clear();
    UiFixture::TearDown();
  }
  Ref<RectTransform> content;
  Ref<ScrollView> scroll;
  std::vector<float> changes;
};

TEST_F(ScrollViewTest, NormalizedPositionGetAndSet) {
  // The normalized value runs against the offset: 1 is the top and 0 the bottom, so 0.25 stands
  // for (1 - 0.25) * 800 = 600.
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
  scroll->SetVerticalNormalizedPosition(0.0f);
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 800.0f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4f);
  scroll->SetVerticalNormalizedPosition(0.25f);
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 600.0f);
  // Each of the two sets reports one change, and reading the position reports none.
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_NEAR(changes.back(), 0.25f, 1e-4f);
}

TEST_F(ScrollViewTest, ClampedDragStopsAtTheEnds) {
  scroll->movementType = ScrollView::MovementType::Clamped;
  // Without inertia the content stays where the finger leaves it, which lets the offsets be
  // checked closely.
  scroll->inertia = false;
  ScriptedInput::Drag({540, 900}, {540, 700}, 4);  // pull down past the top
  Application::RunFrames(8);
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0.0f);
  ScriptedInput::Drag({540, 800}, {540, 1100}, 4);  // push up by 300
  Application::RunFrames(8);
  // The whole 300 px of the gesture counts, with nothing lost where the drag begins.
  EXPECT_NEAR(content->anchoredPosition.y, 300.0f, 0.01f);
  // A press must land inside the view, which is 400 tall, so one gesture cannot cover the
  // distance: the first reaches 300 + 370 = 670 and the second would reach 1040 without the clamp.
  ScriptedInput::Drag({540, 780}, {540, 1150}, 4);  // by 370 more: stops at 800
  ScriptedInput::Drag({540, 780}, {540, 1150}, 4);
  Application::RunFrames(14);
  EXPECT_NEAR(content->anchoredPosition.y, 800.0f, 0.01f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4f);
}

TEST_F(ScrollViewTest, ElasticOverscrollPullsBack) {
  // With inertia off, only the elastic pull can bring the content back.
  scroll->inertia = false;
  Application::RunFrames(1);
  EventSystem::Handle({PointerEvent::Type::Down, 0, {540, 900}, 0, {}});
  EventSystem::Handle({PointerEvent::Type::Move, 0, {540, 800}, 0, {}});
  // Pulled 100 px past the top: rubber-banded to less than that.
  const float stretched = content->anchoredPosition.y;
  EXPECT_LT(stretched, 0.0f);
  EXPECT_GT(stretched, -100.0f);
  // The pull back is measured from the release; a second of frames brings the content within half
  // a pixel of the top.
  EventSystem::Handle({PointerEvent::Type::Up, 0, {540, 800}, 0, {}});
  Application::RunFrames(30);
  EXPECT_NEAR(content->anchoredPosition.y, 0.0f, 0.5f);
}

TEST_F(ScrollViewTest, InertiaCarriesAFlickAndSlowsDown) {
  // Clamped movement keeps the flick from running past the end, so the slowing seen here is not an
  // elastic pull.
  scroll->movementType = ScrollView::MovementType::Clamped;
  ScriptedInput::Drag({540, 800}, {540, 1000}, 4);
  Application::RunFrames(6);
  const float released = content->anchoredPosition.y;
  EXPECT_GT(scroll->velocity().y, 0.0f);
  Application::RunFrames(3);
  const float later = content->anchoredPosition.y;
  EXPECT_GT(later, released);
  const float v1 = scroll->velocity().y;
  Application::RunFrames(3);
  EXPECT_LT(scroll->velocity().y, v1);
  Application::RunFrames(300);
  // Ten seconds later the velocity has to be zero, so the slowdown ends in a real stop.
  EXPECT_FLOAT_EQ(scroll->velocity().y, 0.0f);
  EXPECT_LE(content->anchoredPosition.y, 800.0f);
}

TEST_F(ScrollViewTest, ContentSmallerThanViewRestsAtTop) {
  // Content shorter than the view has no distance to scroll, so its one resting offset is 0 and
  // the start 50 px below is pulled back.
  content->sizeDelta = {400, 100};
  content->anchoredPosition = {0, -50};
  Application::RunFrames(30);
  EXPECT_NEAR(content->anchoredPosition.y, 0.0f, 0.5f);
}

TEST_F(ScrollViewTest, WheelScrollsWithinTheEnds) {
  struct Turn {
    const char* name;
    Vector2 at;
    Vector2 notches;
    float contentY;
  };
  // One after another, from the top.
  const std::vector<Turn> turns = {
      {"down a notch", {540, 960}, {0, -1}, 60},
      {"far down stops at the bottom", {540, 960}, {0, -30}, 800},
      {"up two notches", {540, 960}, {0, 2}, 680},
      {"a sideways turn scrolls the vertical view", {540, 960}, {1, 0}, 740},
      {"far up stops at the top", {540, 960}, {0, 50}, 0},
      {"outside the view nothing moves", {100, 100}, {0, -1}, 0},
  };
  for (const Turn& turn : turns) {
    SCOPED_TRACE(turn.name);
    EventSystem::Handle({PointerEvent::Type::Scroll, -1, turn.at, 0, turn.notches});
    EXPECT_NEAR(content->anchoredPosition.y, turn.contentY, 0.01f);
    Application::RunFrames(3);  // and it stays there
    EXPECT_NEAR(content->anchoredPosition.y, turn.contentY, 0.01f);
  }
  // The first turn covers 60 of the 800 px, so the first value reported is 0.925.
  EXPECT_NEAR(changes.front(), 1.0f - 60.0f / 800.0f, 1e-4f);
}

// NaN fails every comparison, so it can slip through a clamp, and once stored it spoils each later
// sum. Offset and velocity are therefore checked after every single event.
TEST_F(ScrollViewTest, NonFiniteInputLeavesTheViewWorking) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  using T = PointerEvent::Type;
  struct Case {
    const char* name;
    std::vector<PointerEvent> events;
  };
  // The plain move to 850 comes first, so the bad position arrives in a drag already under way.
  // The values near 3e38 are finite, but a difference such as 3e38 - (-3e38) overflows a float to
  // infinity.
  auto drag = [](Vector2 to, Vector2 up) {
    return std::vector<PointerEvent>{{T::Down, 0, {540, 900}, 0, {}},
                                     {T::Move, 0, {540, 850}, 0, {}},
                                     {T::Move, 0, to, 0, {}},
                                     {T::Up, 0, up, 0, {}}};
  };
  auto wheel = [](Vector2 notches) { return std::vector<PointerEvent>{{T::Scroll, -1, {540, 960}, 0, notches}}; };
  const std::vector<Case> cases = {
      {"a NaN move in a drag", drag({nan, nan}, {nan, nan})},
      {"an infinite move in a drag", drag({540, inf}, {540, -inf})},
      {"a move far beyond the screen", drag({3e38f, -3e38f}, {3e38f, 3e38f})},
      {"a NaN wheel turn", wheel({nan, nan})},
      {"an infinite wheel turn", wheel({0, -inf})},
      {"a wheel turn too large to scroll by", wheel({0, -3e38f})},
  };
  auto finite = [](Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one view, so each starts from the top and at rest.
    content->anchoredPosition = {};
    scroll->StopMovement();
    Application::RunFrames(1);
    for (const PointerEvent& e : c.events) {
      EventSystem::Handle(e);
      Application::RunFrames(1);
      EXPECT_TRUE(finite(content->anchoredPosition));
      EXPECT_TRUE(finite(scroll->velocity()));
    }
    // Two seconds let any overscroll settle; half a pixel beyond either end is allowed for the
    // elastic pull.
    Application::RunFrames(60);
    ASSERT_TRUE(finite(content->anchoredPosition));
    EXPECT_GE(content->anchoredPosition.y, -0.5f);
    EXPECT_LE(content->anchoredPosition.y, 800.5f);
    // A plain drag afterwards still moves the content.
    content->anchoredPosition = {};
    // Clamped and without inertia the drag gives exactly its 200 px. Both settings are put back
    // below because the next case runs with elastic movement and inertia.
    scroll->movementType = ScrollView::MovementType::Clamped;
    scroll->inertia = false;
    ScriptedInput::Drag({540, 800}, {540, 1000}, 4);
    Application::RunFrames(8);
    EXPECT_NEAR(content->anchoredPosition.y, 200.0f, 0.01f);
    scroll->movementType = ScrollView::MovementType::Elastic;
    scroll->inertia = true;
  }
}

}  // namespace
