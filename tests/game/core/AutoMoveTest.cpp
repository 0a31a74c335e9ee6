/*
 * Runs AutoMove::CurveToWorld on an icon and compares its position with hand-computed points of a
 * quadratic curve. With eased fraction e, the position is (1-e)^2 of the start plus 2e(1-e) of the
 * control point plus e^2 of the target. The fixed frame rate makes each step predictable, and
 * StartRoutine already performs the first step, so counts of frames are one lower than the steps
 * taken.
 */
#include "game/core/AutoMove.h"

#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/app/Application.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/ObjectLifetime.h"
#include "engine/scene/SceneObject.h"

namespace {

using engine::Application;
using engine::Vector3;
using game::AutoMove;

class Runner : public engine::Component {};

// An icon at a start position and a component that runs its move; 10 frames per second.
class AutoMoveTest : public engine::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Application::SetTargetFrameRate(10);
    icon = engine::SceneObject::Create("Icon");
    transform = engine::Transform::Of(*icon);
    runner = icon->AddComponent<Runner>();
    Application::StepFrame();  // so the first step already sees a frame time of 0.1 s
  }
  void Start(engine::Routine move) { runner->StartRoutine(std::move(move)); }
  // Counts the routines of the whole scheduler, which works because a test here starts only one.
  bool Running() const { return engine::RoutineScheduler::runningCount() > 0; }
  Vector3 Position() const { return transform->position(); }

  engine::Ref<engine::SceneObject> icon;
  engine::Ref<engine::Transform> transform;
  engine::Ref<Runner> runner;
};

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(AutoMoveTest, LinearCurveAtHalfTime) {
  Start(AutoMove::CurveToWorld(transform, {1, 0, 0}, {2, 2, 0}, 1.0f));  // first step: 0.1 s
  // The start took 0.1 s and four frames add 0.4 s, so e = 0.5: x = 0.5 * 1 + 0.25 * 2 = 1 and y =
  // 0.25 * 2 = 0.5.
  for (int i = 0; i < 4; ++i) {
    Application::StepFrame();
  }
  ExpectNear(Position(), {1, 0.5f, 0});
}

TEST_F(AutoMoveTest, OneSecondAtThirtyFramesEndsExactlyOnTarget) {
  Application::SetTargetFrameRate(30);
  // One frame at the new rate makes the first step of the move see 1/30 s instead of 0.1 s.
  Application::StepFrame();
  const Vector3 target{-3.5f, 7.25f, 2};
  Start(AutoMove::CurveToWorld(transform, {-1, 0, 0}, target, 1.0f, game::Ease::Linear));
  int frames = 0;
  // The limit of 100 frames keeps a move that does not end from hanging the test.
  while (Running() && frames < 100) {
    // The curve is flat, so z stays 0 while the move runs and jumps to the target's 2 only with
    // the last step.
    EXPECT_FLOAT_EQ(Position().z, 0);
    Application::StepFrame();
    ++frames;
  }
  EXPECT_NEAR(frames, 30, 1);
  EXPECT_EQ(Position(), target);
}

TEST_F(AutoMoveTest, LongFrameLandsOnTheCurveEndThenSetsTheTarget) {
  transform->SetPosition({0, 0, 5});
  const Vector3 target{4, 2, 3};
  Start(AutoMove::CurveToWorld(transform, {1, 0, 0}, target, 0.25f));  // 0.1 s
  ExpectNear(Position(), {0.48f * 1 + 0.16f * 4, 0.16f * 2, 0});        // e = 0.4; z drops to 0
  Application::StepFrame();                                             // 0.2 s
  Application::StepFrame();                                             // capped at 0.25 s: e = 1
  ExpectNear(Position(), {4, 2, 0});
  EXPECT_TRUE(Running());
  Application::StepFrame();
  EXPECT_EQ(Position(), target);
  EXPECT_FALSE(Running());
}

TEST_F(AutoMoveTest, ZeroDurationSetsTheTargetAtOnce) {
  Start(AutoMove::CurveToWorld(transform, {1, 0, 0}, {3, 4, 5}, 0.0f));
  EXPECT_EQ(Position(), Vector3(3, 4, 5));
  EXPECT_FALSE(Running());
}

TEST_F(AutoMoveTest, EaseTypeShapesTheTimeFraction) {
  Start(AutoMove::CurveToWorld(transform, {0, 0, 0}, {4, 0, 0}, 0.2f, game::EaseType::QuadIn));
  ExpectNear(Position(), {0.25f, 0, 0});  // t = 0.5, e = 0.25, x = e^2 * 4
}

TEST_F(AutoMoveTest, StartsFromWhereTheObjectIsAndStopsWithIt) {
  transform->SetPosition({10, 0, 0});
  Start(AutoMove::CurveToWorld(transform, {10, 0, 0}, {10, 10, 0}, 1.0f));
  // All three points have x = 10, so x must stay 10. A curve from the origin would give 0.18 * 10
  // + 0.01 * 10 = 1.9 after the first step.
  EXPECT_FLOAT_EQ(Position().x, 10);
  engine::DestroyNow(icon);
  Application::StepFrame();
  EXPECT_FALSE(Running());
}

}  // namespace
