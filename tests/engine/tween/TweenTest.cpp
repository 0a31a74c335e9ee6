/*
 * Plays single tweens frame by frame through the static TweenManager and checks their values,
 * loops, control calls and callbacks. Most tweens read and write the fixture's value member
 * through the lambdas of FloatTween, so a test can change that member between steps and see what
 * the tween picks up. Several tests drop the returned handle at once, since the manager keeps a
 * tween running without it. The manager's state outlives a test, so it is reset around each one.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

// The aliases further down name this same class, which gives the tests separate suite names while
// they share one setup and one set of helpers.
class TweenFixture : public ::testing::Test {
 protected:
  void SetUp() override { TweenManager::Reset(); }
  void TearDown() override { TweenManager::Reset(); }
  // Steps frames of a fixed delta.
  static void Step(int frames, float dt = 0.1f, float unscaledDt = -1.0f) {
    for (int i = 0; i < frames; ++i) {
      // A negative unscaledDt, the default, means "same as dt"; zero is passed on as a real delta,
      // so the two clocks can be driven apart.
      TweenManager::Update(dt, unscaledDt < 0 ? dt : unscaledDt);
    }
  }
  Tween FloatTween(float end, float seconds) {
    return Tweens::To<float>([this] { return value; }, [this](const float& v) { value = v; }, end, seconds);
  }
  float value = 0.0f;
};

using TweenTiming = TweenFixture;

TEST_F(TweenTiming, LinearTweenAtKnownTimes) {
  FloatTween(10.0f, 1.0f).SetEase(Ease::Linear);
  Step(3);
  EXPECT_NEAR(value, 3.0f, 1e-4f);
  Step(7);
  EXPECT_NEAR(value, 10.0f, 1e-4f);
  Step(5);
  EXPECT_NEAR(value, 10.0f, 1e-4f);
  EXPECT_EQ(TweenManager::ActiveCount(), 0u);  // auto-killed when done
}

TEST_F(TweenTiming, EaseShapesTheValue) {
  FloatTween(100.0f, 1.0f).SetEase(Ease::OutQuad);
  Step(5);
  EXPECT_NEAR(value, 75.0f, 1e-3f);
}

TEST_F(TweenTiming, StartIsReadWhenTheDelayEnds) {
  Tween t = FloatTween(10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
  Step(3);
  EXPECT_FLOAT_EQ(value, 0.0f);
  value = 4.0f;  // changed during the delay: the tween starts from here
  // Six frames make 0.6 s, less the 0.5 s delay leaves 0.1 s: 4 + 0.1 * (10 - 4) = 4.6. A start
  // read at creation would give 1.0 instead.
  Step(3);      // 0.1 s into the tween
  EXPECT_NEAR(value, 4.6f, 1e-4f);
  EXPECT_TRUE(t.IsPlaying());
}

TEST_F(TweenTiming, UnscaledAndPerTweenScale) {
  float a = 0, b = 0, c = 0;
  Tweens::To<float>([&] { return a; }, [&](const float& v) { a = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
  Tweens::To<float>([&] { return b; }, [&](const float& v) { b = v; }, 1.0f, 1.0f).SetEase(Ease::Linear).SetUnscaledTime();
  Tweens::To<float>([&] { return c; }, [&](const float& v) { c = v; }, 1.0f, 1.0f).SetEase(Ease::Linear).SetTimeScale(2.0f);
  // The scaled delta is 0 and the unscaled one 0.1, so only b, which uses unscaled time, moves: 2
  // * 0.1 = 0.2.
  Step(2, 0.0f, 0.1f);  // game paused (time scale 0)
  EXPECT_FLOAT_EQ(a, 0.0f);
  EXPECT_NEAR(b, 0.2f, 1e-4f);
  Step(2, 0.1f, 0.1f);
  EXPECT_NEAR(a, 0.2f, 1e-4f);
  EXPECT_NEAR(c, 0.4f, 1e-4f);
}

TEST_F(TweenTiming, RelativeEndIsAddedToStart) {
  value = 5.0f;
  FloatTween(2.0f, 1.0f).SetRelative().SetEase(Ease::Linear);
  Step(10);
  EXPECT_NEAR(value, 7.0f, 1e-4f);
}

using TweenLoops = TweenFixture;

TEST_F(TweenLoops, RestartYoyoIncremental) {
  struct Case {
    LoopType type;
    float at13;  // value after 1.3 s of a 0 -> 10 linear tween of 1 s
  };
  // At 1.3 s one loop is done and the second is 0.3 s in: Restart gives 3, Yoyo 10 - 3 = 7 and
  // Incremental 10 + 3 = 13. By 4.3 s all three loops are over, and the last one counts as a step
  // completion too.
  for (const Case c : {Case{LoopType::Restart, 3.0f}, Case{LoopType::Yoyo, 7.0f}, Case{LoopType::Incremental, 13.0f}}) {
    TweenManager::Reset();
    value = 0.0f;
    int stepCompletes = 0;
    Tween t = FloatTween(10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(3, c.type).OnStepComplete([&] { ++stepCompletes; });
    Step(13);
    EXPECT_NEAR(value, c.at13, 1e-3f) << static_cast<int>(c.type);
    EXPECT_EQ(t.CompletedLoops(), 1);
    EXPECT_EQ(stepCompletes, 1);
    Step(30);
    EXPECT_EQ(stepCompletes, 3);
    EXPECT_FALSE(t.IsActive());
  }
}

TEST_F(TweenLoops, YoyoEndsAtStartAfterEvenLoops) {
  FloatTween(10.0f, 1.0f).SetEase(Ease::OutQuad).SetLoops(2, LoopType::Yoyo);
  // The second loop is 0.2 s in, so the curve is read at 0.8: 10 * (1 - 0.2^2) = 9.6. Easing the
  // way back afresh would give 10 - 3.6 = 6.4.
  Step(12);
  EXPECT_NEAR(value, 9.6f, 1e-3f);  // the forward curve played back: OutQuad(0.8) of the way
  Step(13);
  EXPECT_FLOAT_EQ(value, 0.0f);
}

TEST_F(TweenLoops, EndlessLoopsNeverComplete) {
  bool completed = false;
  Tween t = FloatTween(1.0f, 0.5f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { completed = true; });
  Step(1000);
  EXPECT_TRUE(t.IsPlaying());
  EXPECT_FALSE(completed);
  t.Complete();  // ignored for endless tweens
  EXPECT_TRUE(t.IsPlaying());
}

using TweenControl = TweenFixture;

TEST_F(TweenControl, KillWithAndWithoutComplete) {
  int completes = 0, kills = 0;
  Tween a = FloatTween(10.0f, 1.0f).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
  Step(2);
  a.Kill();
  EXPECT_FALSE(a.IsActive());
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(kills, 1);
  const float frozen = value;
  Step(5);
  EXPECT_FLOAT_EQ(value, frozen);
  a.Kill();  // a second kill does nothing
  EXPECT_EQ(kills, 1);

  Tween b = FloatTween(20.0f, 1.0f).OnComplete([&] { ++completes; });
  Step(1);
  b.Kill(true);
  EXPECT_FLOAT_EQ(value, 20.0f);
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenControl, KillByTargetAndIsTweening) {
  int target = 0;
  FloatTween(1.0f, 1.0f).SetTarget(&target);
  FloatTween(1.0f, 1.0f).SetTarget(&target);
  FloatTween(1.0f, 1.0f);
  EXPECT_TRUE(TweenManager::IsTweening(&target));
  EXPECT_EQ(TweenManager::Kill(&target), 2);
  EXPECT_FALSE(TweenManager::IsTweening(&target));
  EXPECT_EQ(TweenManager::ActiveCount(), 1u);
}

TEST_F(TweenControl, PauseGotoPlayRestart) {
  Tween t = FloatTween(10.0f, 1.0f).SetEase(Ease::Linear).SetAutoKill(false);
  Step(2);
  t.Pause();
  Step(5);
  EXPECT_NEAR(value, 2.0f, 1e-4f);
  EXPECT_FALSE(t.IsPlaying());
  // Goto takes seconds and writes the value at once, without an update, and it leaves a paused
  // tween paused until Play.
  t.Goto(0.5f);
  EXPECT_NEAR(value, 5.0f, 1e-4f);
  EXPECT_FALSE(t.IsPlaying());
  t.Play();
  Step(1);
  EXPECT_NEAR(value, 6.0f, 1e-4f);
  Step(10);
  EXPECT_TRUE(t.IsComplete());
  EXPECT_TRUE(t.IsActive());  // auto-kill off keeps it
  t.Restart();
  Step(1);
  EXPECT_NEAR(value, 1.0f, 1e-4f);
}

TEST_F(TweenControl, LinkHoldsAndKills) {
  TweenLink state = TweenLink::Active;
  Tween t = FloatTween(10.0f, 1.0f).SetEase(Ease::Linear).SetLink([&] { return state; });
  Step(2);
  // The link is asked again as frames pass: Inactive holds the tween's time, Active lets it go on
  // from where it stood, and Destroyed kills it without a further move.
  state = TweenLink::Inactive;
  Step(3);
  EXPECT_NEAR(value, 2.0f, 1e-4f);
  state = TweenLink::Active;
  Step(1);
  EXPECT_NEAR(value, 3.0f, 1e-4f);
  state = TweenLink::Destroyed;
  Step(1);
  EXPECT_FALSE(t.IsActive());
  EXPECT_NEAR(value, 3.0f, 1e-4f);
}

TEST_F(TweenControl, StartStepCompleteCallbacksInOrder) {
  std::vector<std::string> calls;
  FloatTween(1.0f, 0.2f).OnStart([&] { calls.push_back("start"); }).OnStep([&] { calls.push_back("step"); })
      .OnComplete([&] { calls.push_back("complete"); });
  // The 0.2 s tween ends in the second frame, so there are two steps, the last of them just before
  // completion. The third frame adds nothing because the tween has been killed.
  Step(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "step", "step", "complete"}));
}

TEST_F(TweenControl, CapacityGrowsWithWarning) {
  std::vector<std::string> lines;
  Log::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  // Room for two tweens is filled without a message; the third doubles the capacity to 4, logs one
  // warning and is still created.
  TweenManager::SetCapacity(2, 1);
  FloatTween(1.0f, 1.0f);
  FloatTween(1.0f, 1.0f);
  EXPECT_TRUE(lines.empty());
  FloatTween(1.0f, 1.0f);
  Log::SetSink(nullptr);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("[Tween]"), std::string::npos);
  EXPECT_EQ(TweenManager::TweenCapacity(), 4u);
  EXPECT_EQ(TweenManager::ActiveCount(), 3u);
}

TEST_F(TweenControl, ZeroDurationCompletesInFirstFrame) {
  bool done = false;
  FloatTween(3.0f, 0.0f).OnComplete([&] { done = true; });
  EXPECT_FALSE(done);
  Step(1);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(value, 3.0f);
}

TEST_F(TweenControl, VectorTween) {
  Vector3 p{1, 1, 0};
  Tweens::To<Vector3>([&] { return p; }, [&](const Vector3& v) { p = v; }, Vector3{3, 5, 0}, 1.0f).SetEase(Ease::Linear);
  Step(5);
  EXPECT_NEAR(p.x, 2.0f, 1e-4f);
  EXPECT_NEAR(p.y, 3.0f, 1e-4f);
}

struct ClearFromCallbackCase {
  const char* name;
  void (*clear)();
};

// The frame goes on over tweens a callback dropped, and the later ones neither move nor call back.
TEST_F(TweenControl, CallbackMayKillOrDropEveryTween) {
  for (const auto& c : {ClearFromCallbackCase{"KillAll", [] { TweenManager::KillAll(); }},
                        ClearFromCallbackCase{"Reset", [] { TweenManager::Reset(); }}}) {
    SCOPED_TRACE(c.name);
    TweenManager::Reset();
    int laterSteps = 0;
    // This tween is created first and finishes in the first frame, so it clears the manager before
    // the four later tweens get their turn in that same frame. Their step count staying at zero
    // depends on updates running in creation order.
    FloatTween(1.0f, 0.1f).OnComplete(c.clear);
    for (int i = 0; i < 4; ++i) {
      FloatTween(1.0f, 1.0f).OnStep([&] { ++laterSteps; });
    }
    Step(2);
    EXPECT_EQ(laterSteps, 0);
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
    FloatTween(5.0f, 0.1f);
    Step(1);
    EXPECT_FLOAT_EQ(value, 5.0f);  // the manager still works
  }
}

struct ReplaceOwnCallbackCase {
  const char* name;
  Tween& (Tween::*set)(std::function<void()>);
};

// A callback that sets its own slot again (or clears it) keeps its captures until it returns.
TEST_F(TweenControl, CallbackMayReplaceItself) {
  const ReplaceOwnCallbackCase cases[] = {
      {"OnStart", &Tween::OnStart},       {"OnStep", &Tween::OnStep}, {"OnStepComplete", &Tween::OnStepComplete},
      {"OnComplete", &Tween::OnComplete}, {"OnKill", &Tween::OnKill},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TweenManager::Reset();
    std::vector<std::string> calls;
    Tween t = FloatTween(1.0f, 0.1f);
    // At 64 characters the label is too long for the small-string buffer of the common standard
    // libraries, so the closure's copy lives on the heap. The callback reads it after replacing
    // its own slot, which would touch freed memory if the running closure were destroyed by the
    // replacement.
    const std::string label(64, 'r');
    (t.*c.set)([&t, &calls, set = c.set, label] {
      (t.*set)([&calls] { calls.push_back("replacement"); });
      calls.push_back(label);
    });
    Step(2);
    t.Kill();
    ASSERT_FALSE(calls.empty());
    // Only the first entry is compared, because a slot such as OnStep can fire again and then run
    // the replacement.
    EXPECT_EQ(calls.front(), label);
  }
}

}  // namespace
