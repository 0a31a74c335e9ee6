/*
 * Drives sequences through the static TweenManager in fixed time steps and checks the values and
 * callbacks they produce. A test builds a timeline from tweens on the fixture's floats, Step
 * advances the manager, and the tweens' setters write the floats that are then compared. The ease
 * is linear throughout, so an expected value follows from elapsed time by plain proportion. The
 * manager's state outlives a test, so it is reset around each one and again between the cases of a
 * table.
 */
#include "engine/tween/Sequence.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

class SequenceFixture : public ::testing::Test {
 protected:
  void SetUp() override { TweenManager::Reset(); }
  // The tweens hold references to the fixture's members, so they are dropped here before those
  // members are destroyed.
  void TearDown() override { TweenManager::Reset(); }
  static void Step(int frames, float dt = 0.1f) {
    for (int i = 0; i < frames; ++i) {
      TweenManager::Update(dt, dt);
    }
  }
  // The getter and setter keep a reference to v, so v must outlive the tween. Having a getter is
  // what lets the start value be read late, when playback reaches the tween.
  Tween To(float& v, float end, float seconds) {
    return Tweens::To<float>([&v] { return v; }, [&v](const float& x) { v = x; }, end, seconds).SetEase(Ease::Linear);
  }
  float a = 0.0f, b = 0.0f;
  std::vector<std::string> calls;
};

TEST_F(SequenceFixture, AppendJoinInsertTiming) {
  Sequence s = Sequence::Create();
  // The first tween of a takes 0..1 s with b joined at 0..0.5 s, the interval fills 1..1.5 s and
  // the last tween takes 1.5..2.5 s. The Insert below places by absolute time and ends at 0.3 s,
  // so the total stays 2.5 s.
  s.Append(To(a, 10.0f, 1.0f)).Join(To(b, 10.0f, 0.5f)).AppendInterval(0.5f).Append(To(a, 0.0f, 1.0f));
  s.Insert(0.2f, To(b, 20.0f, 0.1f).SetDelay(0.0f));
  EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
  EXPECT_EQ(TweenManager::ActiveCount(), 1u);  // nested tweens belong to the sequence
  Step(3);  // 0.3 s
  EXPECT_NEAR(a, 3.0f, 1e-4f);
  EXPECT_NEAR(b, 20.0f, 1e-4f);  // the inserted tween (0.2..0.3) ran after the joined one's value
  Step(9);  // 1.2 s: in the interval
  EXPECT_NEAR(a, 10.0f, 1e-4f);
  Step(8);  // 2.0 s: half of the last tween, which started from 10
  EXPECT_NEAR(a, 5.0f, 1e-4f);
  Step(6);
  EXPECT_NEAR(a, 0.0f, 1e-4f);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceFixture, ScaleThenScaleReadsStartWhenReached) {
  // Consecutive tweens of one value: each starts from where the previous ended.
  a = 1.0f;
  Sequence s = Sequence::Create();
  s.Append(To(a, 1.05f, 0.1f)).Append(To(a, 0.95f, 0.1f)).Append(To(a, 1.0f, 0.1f));
  Step(1);
  EXPECT_NEAR(a, 1.05f, 1e-4f);
  // Half of the second tween: from 1.05 towards 0.95 gives 1.0. Had its start been read while the
  // sequence was built, at 1.0, the value would be 0.975.
  TweenManager::Update(0.05f, 0.05f);
  EXPECT_NEAR(a, 1.0f, 1e-4f);
  Step(3);
  EXPECT_NEAR(a, 1.0f, 1e-4f);
}

TEST_F(SequenceFixture, CallbacksFireOncePerPassInOrder) {
  Sequence s = Sequence::Create();
  // Firing follows the position on the timeline, not the order of these calls: "early" is added
  // last but sits at 0.1 s, ahead of "middle" at 0.3 s.
  s.AppendCallback([&] { calls.push_back("begin"); })
      .Append(To(a, 1.0f, 0.3f))
      .AppendCallback([&] { calls.push_back("middle"); })
      .AppendInterval(0.2f)
      .InsertCallback(0.1f, [&] { calls.push_back("early"); });
  s.OnComplete([&] { calls.push_back("done"); });
  Step(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"begin", "early"}));
  Step(10);
  EXPECT_EQ(calls, (std::vector<std::string>{"begin", "early", "middle", "done"}));
}

TEST_F(SequenceFixture, RestartLoopsRewindAndRefireCallbacks) {
  int hits = 0;
  Sequence s = Sequence::Create();
  s.AppendCallback([&] { ++hits; }).Append(To(a, 10.0f, 1.0f)).SetLoops(3, LoopType::Restart);
  Step(15);  // 1.5 s: second loop, half way
  EXPECT_NEAR(a, 5.0f, 1e-3f);
  EXPECT_EQ(hits, 2);
  Step(20);
  EXPECT_EQ(hits, 3);
  EXPECT_NEAR(a, 10.0f, 1e-4f);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceFixture, YoyoPlaysBackwards) {
  Sequence s = Sequence::Create();
  s.Append(To(a, 10.0f, 1.0f)).Append(To(b, 10.0f, 1.0f)).SetLoops(2, LoopType::Yoyo);
  Step(25);  // 2.5 s: backwards 0.5 s from the end: b half way down, a still 10
  EXPECT_NEAR(b, 5.0f, 1e-3f);
  EXPECT_NEAR(a, 10.0f, 1e-3f);
  Step(20);
  EXPECT_NEAR(a, 0.0f, 1e-3f);
  EXPECT_NEAR(b, 0.0f, 1e-3f);
}

TEST_F(SequenceFixture, EndlessPulseWithIntervalRestarts) {
  a = 1.0f;
  Sequence s = Sequence::Create();
  // One pass lasts 0.3 + 6 = 6.3 s because the trailing interval belongs to the loop, so the
  // second pulse begins at 6.3 s.
  s.Append(To(a, 1.05f, 0.1f)).Append(To(a, 0.95f, 0.1f)).Append(To(a, 1.0f, 0.1f)).AppendInterval(6.0f).SetLoops(-1);
  Step(64);  // 6.4 s: 0.1 s into the second pulse
  EXPECT_NEAR(a, 1.05f, 1e-3f);
  Step(600);
  EXPECT_TRUE(s.IsPlaying());
}

TEST_F(SequenceFixture, KillingSequenceStopsNestedAndRejectsPlacedTweens) {
  Tween inner = To(a, 10.0f, 1.0f);
  Sequence s = Sequence::Create();
  s.Append(inner);
  inner.Kill();  // nested tweens are controlled by their sequence
  Step(2);
  EXPECT_NEAR(a, 2.0f, 1e-4f);
  s.Kill();
  Step(2);
  EXPECT_NEAR(a, 2.0f, 1e-4f);

  Tween running = To(b, 1.0f, 1.0f);
  Step(1);
  Sequence late = Sequence::Create();
  late.Append(running);  // already running on its own: refused
  EXPECT_FLOAT_EQ(late.Duration(), 0.0f);
}

TEST_F(SequenceFixture, KillCompleteRunsRemainingCallbacks) {
  Sequence s = Sequence::Create();
  s.Append(To(a, 10.0f, 1.0f)).AppendCallback([&] { calls.push_back("end"); });
  Step(2);
  // Kill(true) takes the timeline to its end before dropping it, so the callback at 1 s still
  // fires although only 0.2 s were played.
  s.Kill(true);
  EXPECT_NEAR(a, 10.0f, 1e-4f);
  EXPECT_EQ(calls, (std::vector<std::string>{"end"}));
}

TEST_F(SequenceFixture, NestedSequence) {
  Sequence inner = Sequence::Create();
  inner.Append(To(a, 10.0f, 1.0f));
  Sequence outer = Sequence::Create();
  outer.AppendInterval(1.0f).Append(inner);
  Step(15);
  EXPECT_NEAR(a, 5.0f, 1e-3f);
}

TEST_F(SequenceFixture, LoopsOfAndInsideSequences) {
  struct Case {
    const char* name;
    std::function<void(Sequence&)> build;
    std::vector<std::pair<int, float>> frameAndValue;  // value of a after that many frames of 0.1 s
    bool endsPlaying;
  };
  const std::vector<Case> cases = {
      {"incremental sequence goes on from each loop's end",
       [this](Sequence& s) { s.Append(To(a, 10.0f, 1.0f)).SetLoops(3, LoopType::Incremental); },
       {{5, 5.0f}, {15, 15.0f}, {25, 25.0f}, {40, 30.0f}},
       false},
      {"incremental sequence of two moves of one value adds their sum",
       [this](Sequence& s) {
         // One pass goes 0 to 10 to 4, so each loop shifts the next by 4, not by 10 + 4. At 1.5 s
         // the value is halfway from 10 to 4, which is 7; at 2.5 s it is 4 + 5 = 9; at 3.5 s it is
         // halfway from 14 to 8, which is 11; after three loops it rests at 3 * 4 = 12.
         s.Append(To(a, 10.0f, 1.0f)).Append(To(a, 4.0f, 1.0f)).SetLoops(3, LoopType::Incremental);
       },
       {{15, 7.0f}, {25, 9.0f}, {35, 11.0f}, {60, 12.0f}},
       false},
      {"incremental sequence holding a nested sequence",
       [this](Sequence& s) {
         Sequence inner = Sequence::Create();
         inner.Append(To(a, 10.0f, 1.0f));
         s.Append(inner).SetLoops(2, LoopType::Incremental);
       },
       {{15, 15.0f}, {30, 20.0f}},
       false},
      {"nested incremental tween",
       [this](Sequence& s) { s.Append(To(a, 10.0f, 1.0f).SetLoops(3, LoopType::Incremental)); },
       {{25, 25.0f}, {40, 30.0f}},
       false},
      {"nested yoyo tween",
       [this](Sequence& s) { s.Append(To(a, 10.0f, 1.0f).SetLoops(2, LoopType::Yoyo)); },
       {{5, 5.0f}, {15, 5.0f}, {30, 0.0f}},
       false},
      {"yoyo sequence holding a nested incremental tween",
       [this](Sequence& s) {
         // Two incremental loops take a to 20 in 2 s, then the yoyo pass retraces them: 2.5 s
         // gives 15, 3 s gives 10 and 4 s gives 0.
         s.Append(To(a, 10.0f, 1.0f).SetLoops(2, LoopType::Incremental)).SetLoops(2, LoopType::Yoyo);
       },
       {{15, 15.0f}, {25, 15.0f}, {30, 10.0f}, {50, 0.0f}},
       false},
      {"endless tween inside a sequence plays once",
       [this](Sequence& s) { s.Append(To(a, 10.0f, 1.0f).SetLoops(-1, LoopType::Incremental)); },
       {{5, 5.0f}, {20, 10.0f}},
       false},
      {"endless incremental sequence",
       [this](Sequence& s) { s.Append(To(a, 1.0f, 1.0f)).SetLoops(-1, LoopType::Incremental); },
       {{25, 2.5f}, {100, 10.0f}},
       true},
      {"endless yoyo sequence",
       [this](Sequence& s) { s.Append(To(a, 10.0f, 1.0f)).SetLoops(-1, LoopType::Yoyo); },
       {{15, 5.0f}, {25, 5.0f}, {100, 0.0f}},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A case with an endless sequence leaves it playing; without this reset it would go on writing
    // a during the next case.
    TweenManager::Reset();
    a = 0.0f;
    Sequence s = Sequence::Create();
    c.build(s);
    int stepped = 0;
    for (const auto& [frame, value] : c.frameAndValue) {
      // Frames in the table count from the start of the case, so only the difference is stepped,
      // and the entries must be in ascending order.
      Step(frame - stepped);
      stepped = frame;
      EXPECT_NEAR(a, value, 1e-3f) << "after " << frame << " frames";
    }
    EXPECT_EQ(s.IsPlaying(), c.endsPlaying);
  }
}

TEST_F(SequenceFixture, IncrementalSequenceJumpsBackToItsFirstLoop) {
  Sequence s = Sequence::Create();
  s.Append(To(a, 10.0f, 1.0f)).SetLoops(3, LoopType::Incremental).SetAutoKill(false);
  // The third loop starts from 20, so 2.5 s lands on 25. Jumping back to 0.5 s has to take off the
  // offset of two loops again, which gives 5 rather than 25.
  s.Goto(2.5f);
  EXPECT_NEAR(a, 25.0f, 1e-3f);
  s.Goto(0.5f, true);
  EXPECT_NEAR(a, 5.0f, 1e-3f);
  Step(20);
  EXPECT_NEAR(a, 25.0f, 1e-3f);
  s.Restart();
  EXPECT_NEAR(a, 0.0f, 1e-3f);
  Step(15);
  EXPECT_NEAR(a, 15.0f, 1e-3f);
}

TEST_F(SequenceFixture, PlacedTweensKeepTheTimingTheyJoinedWith) {
  struct Case {
    const char* name;
    std::function<void(Tween& tween, Sequence& inner)> change;
  };
  const std::vector<Case> cases = {
      {"loops of a placed tween", [](Tween& t, Sequence&) { t.SetLoops(3, LoopType::Yoyo); }},
      {"delay of a placed tween", [](Tween& t, Sequence&) { t.SetDelay(1.0f); }},
      {"loops of a placed sequence", [](Tween&, Sequence& inner) { inner.SetLoops(2); }},
      {"interval after a placed sequence", [](Tween&, Sequence& inner) { inner.AppendInterval(1.0f); }},
      {"interval before a placed sequence", [](Tween&, Sequence& inner) { inner.PrependInterval(1.0f); }},
      {"tween appended to a placed sequence", [this](Tween&, Sequence& inner) { inner.Append(To(b, 0.0f, 1.0f)); }},
      {"callback past the end of a placed sequence",
       [this](Tween&, Sequence& inner) { inner.InsertCallback(3.0f, [this] { calls.push_back("late"); }); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TweenManager::Reset();
    a = b = 0.0f;
    calls.clear();
    Tween tween = To(a, 10.0f, 1.0f);
    Sequence inner = Sequence::Create();
    inner.Append(To(b, 10.0f, 1.0f));
    Sequence s = Sequence::Create();
    // From here on both parts are placed, so each change in the table is refused with a single log
    // line and the timeline stays at 1 + 1 = 2 s.
    s.Append(tween).Append(inner);
    std::vector<std::string> lines;
    Log::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    c.change(tween, inner);
    // The sink refers to the local lines vector, so it is removed before the ASSERT, which can
    // leave the function early. The ASSERT in turn guards the access to lines[0].
    Log::SetSink(nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("[Tween]"), std::string::npos);
    // The timeline and what it holds still agree, so each part plays out whole.
    EXPECT_FLOAT_EQ(s.Duration(), 2.0f);
    EXPECT_FLOAT_EQ(tween.Duration(), 1.0f);
    EXPECT_FLOAT_EQ(inner.Duration(), 1.0f);
    Step(10);
    EXPECT_NEAR(a, 10.0f, 1e-4f);
    EXPECT_NEAR(b, 0.0f, 1e-4f);
    Step(10);
    EXPECT_NEAR(b, 10.0f, 1e-4f);
    EXPECT_FALSE(s.IsActive());
    EXPECT_TRUE(calls.empty());
  }
}

// Killed by one of its own callbacks (or a nested tween's), a sequence fires nothing more in
// that update, its completion included.
TEST_F(SequenceFixture, SequenceKilledInItsOwnCallbackFiresNothingMore) {
  for (const bool byNestedTween : {false, true}) {
    SCOPED_TRACE(byNestedTween ? "by a nested tween" : "by a callback");
    TweenManager::Reset();
    calls.clear();
    Sequence s = Sequence::Create();
    s.OnComplete([&] { calls.push_back("complete"); });
    if (byNestedTween) {
      s.Append(To(a, 1.0f, 0.1f).OnComplete([&] {
        calls.push_back("first");
        s.Kill();
      }));
    } else {
      s.InsertCallback(0.1f, [&] {
        calls.push_back("first");
        s.Kill();
      });
    }
    s.InsertCallback(0.2f, [&] { calls.push_back("second"); });
    // A single large step crosses the kill at 0.1 s, the callback at 0.2 s and the end of the
    // timeline. Stepping 0.1 s at a time would not show that the kill takes effect in the middle
    // of an update.
    TweenManager::Update(0.5f, 0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    EXPECT_FALSE(s.IsActive());
  }
}

}  // namespace
