/*
 * Checks where an automatic scroll ends and when its callback runs. SetUp builds a clamped scroll
 * view whose content is larger than the view, with one target near the top and one in the middle.
 * The tests scroll to targets, run frames and compare the normalized position, where 0 is the
 * bottom and 1 the top.
 */
#include "game/ui/ScrollViewAutoScroll.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestFixture.h"
#include "engine/app/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

using namespace game;

namespace {

// A 400 x 400 view over a 1000 x 2000 content, with targets in the content.
class ScrollViewAutoScrollTest : public game::testing::UiTestFixture {
 protected:
  void SetUp() override {
    UiTestFixture::SetUp();
    auto canvas = engine::SceneObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>()->FitToScreen();
    auto viewObject = engine::SceneObject::Create("Scroll", canvas);
    engine::RectTransform::Of(*viewObject)->sizeDelta = {400, 400};
    scroll = viewObject->AddComponent<engine::ScrollView>();
    auto content = engine::SceneObject::Create("Content", viewObject);
    scroll->content = engine::RectTransform::Of(*content);
    scroll->content->sizeDelta = {1000, 2000};
    scroll->movementType = engine::ScrollView::MovementType::Clamped;
    auto_ = viewObject->AddComponent<ScrollViewAutoScroll>();
    // With 1600 units of vertical travel, 800 above the middle is 0.5 + 800 / 1600 = 1, the very
    // top; the target at 0 gives 0.5.
    top = Target(*content, 0, 800);
    middle = Target(*content, 0, 0);
  }
  static engine::Ref<engine::Transform> Target(engine::SceneObject& content, float x, float y) {
    auto object = engine::SceneObject::Create("Target", engine::Ref<engine::SceneObject>(&content));
    auto rect = engine::RectTransform::Of(*object);
    rect->anchoredPosition = {x, y};
    return rect;
  }

  engine::Ref<engine::ScrollView> scroll;
  engine::Ref<ScrollViewAutoScroll> auto_;
  engine::Ref<engine::Transform> top;
  engine::Ref<engine::Transform> middle;
};

TEST_F(ScrollViewAutoScrollTest, AnimatedScrollEndsAtTheTargetsPointThenCallsBack) {
  auto_->ReScrollViewToBottomImmediately();
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4f);
  int done = 0;
  auto_->ScrollToFrame(*top, [&] { ++done; });
  engine::Application::RunFrames(10);
  EXPECT_EQ(done, 0);
  EXPECT_GT(scroll->verticalNormalizedPosition(), 0.1f);
  engine::Application::RunFrames(30);  // a whole range takes a second
  EXPECT_EQ(done, 1);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
}

TEST_F(ScrollViewAutoScrollTest, ANewScrollCallsBackTheRunningOneFirst) {
  std::vector<std::string> log;
  auto_->ScrollToFrame(*top, [&] { log.push_back("first"); });
  engine::Application::RunFrames(2);
  // The new call runs the pending callback before it returns, so a caller waiting on the first
  // scroll is not left hanging. Its own callback is deferred: the position jumps at once, but
  // "second" appears after frames have run.
  auto_->ScrollToFrameImmediately(*middle, [&] { log.push_back("second"); });
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4f);
  engine::Application::RunFrames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

TEST_F(ScrollViewAutoScrollTest, TheEndPointCentresTheTargetWithinTheScrollableRange) {
  // The content scrolls 1600 vertically: a target's y over that range from the middle.
  struct Case {
    float y;
    float end;
  };
  // The end point is 0.5 + y / 1600, held within 0 and 1. So 400 gives 0.75, while -1000 would
  // give -0.125 and stops at 0.
  const Case cases[] = {{400, 0.75f}, {-400, 0.25f}, {-1000, 0.0f}, {1000, 1.0f}};
  for (const Case& c : cases) {
    auto_->ScrollToFrameImmediately(*Target(scroll->content->sceneObject(), 0, c.y));
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.end, 1e-4f) << c.y;
  }
}

}  // namespace
