/*
 * Checks a clock service that runs timer tasks and keeps server time as an offset to the device
 * time. Each test moves a manual device clock and steps the frame loop; in a frame the service
 * fires the tasks that are due, ordered by due time and then by registration. Sync requests go to
 * a replaceable backend function whose reply sets the offset or reports failure. The remaining
 * tests cover the pause window, which compares the device clock with a mark set at a pause and
 * cleared by a successful sync.
 */
#include "game/core/TimerService.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/app/Application.h"
#include "engine/app/DeviceClock.h"
#include "engine/app/ManualClock.h"
#include "engine/scene/ObjectLifetime.h"
#include "engine/scene/SceneObject.h"

namespace {

using game::DateTime;
using game::TimerService;
using game::TimeSpan;

std::int64_t UnixMs(DateTime time) { return time.ToUnixMilliseconds(); }

// The clock on a scene object, stepped by the headless loop at 10 frames per second; the device
// clock moves with every frame and can be moved further, as a user changing the device time would.
class TimerServiceTest : public engine::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::Application::SetTargetFrameRate(10);
    // The tests move time by hand, so the current device clock must be a ManualClock; the check
    // below stops the setup when the cast gives null.
    device = std::dynamic_pointer_cast<engine::ManualClock>(engine::DeviceClock::Current());
    ASSERT_NE(device, nullptr);
    timer = &TimerService::Instance();
  }

  static DateTime DeviceNow() { return DateTime::FromTimePoint(engine::DeviceClock::Now()); }
  // One tick is 100 nanoseconds, so a second is 10,000,000 ticks. A negative step moves the clock
  // back, which the pause tests use.
  void MoveDevice(TimeSpan step) {
    device->Advance(std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::nanoseconds(step.ticks * 100)));
  }
  void SetDevice(DateTime time) { MoveDevice(time - DeviceNow()); }
  // One frame, after which the device clock has moved by step.
  void Frame(TimeSpan step = FrameStep) {
    // StepFrame itself moves the device clock by one frame of 100 ms, so only the rest is added
    // first. A step of 10 s moves it by 9.9 s here and by 0.1 s in the frame.
    MoveDevice(step - FrameStep);
    engine::Application::StepFrame();
  }
  // A backend that answers at once with the device time plus serverAhead, or fails.
  void AnswerSyncs(bool ok, TimeSpan serverAhead = TimeSpan::Zero()) {
    // The reply is called before the request returns, so a test can check the result straight
    // after asking. The time is read at the moment of the request and passed as Unix milliseconds,
    // even when the answer is a failure.
    timer->SetSyncRequest([this, ok, serverAhead](TimerService::SyncReply reply) {
      ++syncRequests;
      reply(ok, UnixMs(DeviceNow() + serverAhead));
    });
  }

  static constexpr TimeSpan FrameStep = TimeSpan::FromMilliseconds(100);
  std::shared_ptr<engine::ManualClock> device;
  TimerService* timer = nullptr;
  int syncRequests = 0;
};

TEST_F(TimerServiceTest, UtcNowIsDeviceTimeUntilSyncedThenServerTime) {
  Frame();
  EXPECT_EQ(timer->UtcNow(), DeviceNow());
  timer->RefreshServerTime(UnixMs(DeviceNow() + TimeSpan::FromSeconds(90)));
  EXPECT_EQ(timer->UtcNow(), DeviceNow() + TimeSpan::FromSeconds(90));
  Frame(TimeSpan::FromSeconds(10));
  // The sync stored a difference of 90 s and not a fixed time, so server time moves on with the
  // device clock.
  EXPECT_EQ(timer->UtcNow(), DeviceNow() + TimeSpan::FromSeconds(90));
}

TEST_F(TimerServiceTest, OverdueRepeatingTaskCatchesUpOnePeriodPerFrame) {
  // Due 35 s ago with a period of 10 s, as after a resume; frames of 100 ms.
  const TimeSpan period = TimeSpan::FromSeconds(10);
  const DateTime due = timer->UtcNow() - TimeSpan::FromSeconds(35);
  std::vector<int> firedInFrame;
  std::vector<DateTime> nextDueSeenInCallback;
  int frame = 0;
  TimerService::TaskPtr task;
  // The period is the distance between the two times, here 10 s. The callback reads the task
  // variable through a reference; this works because adding a task does not run its callback, so
  // the variable is set by then.
  task = timer->AddTimerTask(due - period, due, [&] {
    firedInFrame.push_back(frame);
    nextDueSeenInCallback.push_back(task->ScheduledTime());
  }, true);
  for (frame = 1; frame <= 260; ++frame) {
    Frame();
  }
  // D, D+10, D+20, D+30 in four frames in a row; D+40 is 5 s after the start, then every 10 s.
  EXPECT_EQ(firedInFrame, (std::vector<int>{1, 2, 3, 4, 50, 150, 250}));
  ASSERT_EQ(nextDueSeenInCallback.size(), 7u);
  // A repeating task is moved to its next due time before its callback runs, so the first call
  // already sees the due time one period later.
  EXPECT_EQ(nextDueSeenInCallback[0], due + period);
  // Seven firings have moved the due time seven times by 10 s.
  EXPECT_EQ(nextDueSeenInCallback[6], due + TimeSpan::FromSeconds(70));
  EXPECT_TRUE(task->IsRepetitive());
  EXPECT_EQ(task->InitialRemainingTime(), period);
}

TEST_F(TimerServiceTest, TasksFireInDueTimeOrderAndEqualDueTimesInAddingOrder) {
  Frame();
  const DateTime now = timer->UtcNow();
  std::vector<std::string> fired;
  const DateTime due = now + TimeSpan::FromSeconds(1);
  timer->AddTimerTask(now, due, [&] { fired.push_back("a"); }, false);
  timer->AddTimerTask(now, due, [&] { fired.push_back("b"); }, false);
  timer->AddTimerTask(now, due - TimeSpan::FromMilliseconds(1), [&] { fired.push_back("earlier"); }, false);
  timer->AddTimerTask(now, due, [&] { fired.push_back("c"); }, false);
  timer->AddTimerTask(now, due + TimeSpan::FromHours(1), [&] { fired.push_back("later"); }, false);
  // One step of 2 s passes four due times at once, so a single pass has to sort them. The task
  // that is 1 ms earlier fires first although it was added third, and the one an hour away stays
  // registered.
  Frame(TimeSpan::FromSeconds(2));
  EXPECT_EQ(fired, (std::vector<std::string>{"earlier", "a", "b", "c"}));
}

TEST_F(TimerServiceTest, OneShotIsUnregisteredBeforeItsCallbackAndFiresOnce) {
  Frame();
  int fired = 0;
  // Starts as true so that the false expected below can come only from the cancel call inside the
  // callback.
  bool cancelInCallback = true;
  TimerService::TaskPtr task;
  task = timer->AddTimerTask(timer->UtcNow(), timer->UtcNow() + TimeSpan::FromSeconds(1), [&] {
    ++fired;
    cancelInCallback = timer->CancelTimerTask(task);
  }, false);
  Frame(TimeSpan::FromMilliseconds(500));
  EXPECT_FALSE(task->IsFinished());
  EXPECT_EQ(task->RemainingTime(), TimeSpan::FromMilliseconds(500));
  EXPECT_FLOAT_EQ(task->ProgressPercent(), 0.5f);
  // This brings the time exactly to the due time, which already counts as due. The two frames
  // after it show that the task does not fire again.
  Frame(TimeSpan::FromMilliseconds(500));
  Frame();
  Frame();
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(cancelInCallback);
  EXPECT_TRUE(task->IsFinished());
  EXPECT_EQ(task->RemainingTime(), TimeSpan::Zero());
  EXPECT_FLOAT_EQ(task->ProgressPercent(), 1.0f);
  EXPECT_FALSE(timer->CancelTimerTask(task));
}

TEST_F(TimerServiceTest, ChangeRegistersAFiredOrCancelledTaskAgain) {
  Frame();
  int fired = 0;
  // Start and due time are equal, so the task is due at once and fires in the next frame.
  auto task = timer->AddTimerTask(timer->UtcNow(), timer->UtcNow(), [&] { ++fired; }, false);
  Frame();
  ASSERT_EQ(fired, 1);
  const DateTime now = timer->UtcNow();
  // Change returns the same task object, and the new callback adds 10 instead of 1, so the count
  // shows which of the two ran: still 1 after one second, 11 after two.
  EXPECT_EQ(timer->ChangeTimerTask(task, now, now + TimeSpan::FromSeconds(2), [&] { fired += 10; }, false), task);
  Frame(TimeSpan::FromSeconds(1));
  EXPECT_EQ(fired, 1);
  Frame(TimeSpan::FromSeconds(1));
  EXPECT_EQ(fired, 11);

  // Changing the fired task registers it again, which is why the cancel succeeds. The frame that
  // follows leaves the count at 11, and the next change revives the cancelled task.
  ASSERT_TRUE(timer->CancelTimerTask(timer->ChangeTimerTask(task, now, now, [&] { ++fired; }, false)));
  Frame();
  EXPECT_EQ(fired, 11);
  timer->ChangeTimerTask(task, now, now, [&] { ++fired; }, false);
  Frame();
  EXPECT_EQ(fired, 12);
  // A null task is answered with null; no new task is made in its place.
  EXPECT_EQ(timer->ChangeTimerTask(nullptr, now, now, {}, false), nullptr);
}

TEST_F(TimerServiceTest, ZeroSpanTaskHasNoProgressAndFiresInTheNextPass) {
  Frame();
  const DateTime later = timer->UtcNow() + TimeSpan::FromSeconds(10);
  int laterFired = 0;
  // Start and due time are the same, so there is no span to measure progress against, and the
  // progress reads 0 while the task waits.
  auto waiting = timer->AddTimerTask(later, later, [&] { ++laterFired; }, false);
  int nowFired = 0;
  timer->AddTimerTask(timer->UtcNow(), timer->UtcNow(), [&] { ++nowFired; }, false);
  // A task that is already due is not fired from within the add call; it waits for the next frame.
  EXPECT_EQ(nowFired, 0);
  Frame();
  EXPECT_EQ(nowFired, 1);
  Frame(TimeSpan::FromSeconds(5));
  EXPECT_FLOAT_EQ(waiting->ProgressPercent(), 0.0f);
  EXPECT_EQ(laterFired, 0);
  Frame(TimeSpan::FromSeconds(5));
  EXPECT_EQ(laterFired, 1);
}

TEST_F(TimerServiceTest, CancelAndRemoveAnswerWhetherTheTaskWasRegistered) {
  Frame();
  int fired = 0;
  const DateTime now = timer->UtcNow();
  auto a = timer->AddTimerTask(now, now + TimeSpan::FromSeconds(1), [&] { ++fired; }, false);
  auto b = timer->AddTimerTask(now, now + TimeSpan::FromSeconds(1), [&] { ++fired; }, false);
  EXPECT_FALSE(timer->CancelTimerTask(nullptr));
  EXPECT_FALSE(timer->RemoveTimerTask(nullptr));
  EXPECT_TRUE(timer->CancelTimerTask(a));
  // The second cancel finds the task no longer registered and says so. Remove gives the same pair
  // of answers for the other task.
  EXPECT_FALSE(timer->CancelTimerTask(a));
  EXPECT_TRUE(timer->RemoveTimerTask(b));
  EXPECT_FALSE(timer->RemoveTimerTask(b));
  Frame(TimeSpan::FromSeconds(2));
  EXPECT_EQ(fired, 0);
  // A cancelled task keeps its values.
  EXPECT_EQ(a->ScheduledTime(), now + TimeSpan::FromSeconds(1));
}

TEST_F(TimerServiceTest, CancelAllDropsEveryTask) {
  Frame();
  int fired = 0;
  const DateTime now = timer->UtcNow();
  // Due at once and repeating, so it would fire in the next frame if the cancel had missed it.
  auto a = timer->AddTimerTask(now, now, [&] { ++fired; }, true);
  auto b = timer->AddTimerTask(now, now + TimeSpan::FromSeconds(3), [&] { ++fired; }, false);
  timer->CancelAllTimerTask();
  EXPECT_FALSE(timer->CancelTimerTask(a));
  EXPECT_FALSE(timer->CancelTimerTask(b));
  Frame(TimeSpan::FromSeconds(5));
  EXPECT_EQ(fired, 0);
}

TEST_F(TimerServiceTest, CallbacksMayChangeTheTasksOfTheSamePass) {
  Frame();
  const DateTime now = timer->UtcNow();
  std::vector<std::string> fired;
  TimerService::TaskPtr cancelled;
  TimerService::TaskPtr moved;
  // This task is added first and shares its due time with the next two, so it runs before them and
  // can still act on both. The two variables are captured by reference because they are filled in
  // below.
  timer->AddTimerTask(now, now, [&] {
    fired.push_back("first");
    timer->CancelTimerTask(cancelled);
    timer->ChangeTimerTask(moved, timer->UtcNow(), timer->UtcNow() + TimeSpan::FromSeconds(1),
                           [&] { fired.push_back("moved"); }, false);
    // Already due when it is added, yet it has to wait for the next frame. A callback that keeps
    // adding due tasks therefore cannot hold a pass open.
    timer->AddTimerTask(timer->UtcNow(), timer->UtcNow(), [&] { fired.push_back("added"); }, false);
  }, false);
  cancelled = timer->AddTimerTask(now, now, [&] { fired.push_back("cancelled"); }, false);
  moved = timer->AddTimerTask(now, now, [&] { fired.push_back("old move"); }, false);
  Frame();
  // The cancel and the move took effect within the running pass: neither of the two later
  // callbacks was called, although both had been due.
  EXPECT_EQ(fired, (std::vector<std::string>{"first"}));
  Frame();
  EXPECT_EQ(fired, (std::vector<std::string>{"first", "added"}));
  Frame(TimeSpan::FromSeconds(1));
  EXPECT_EQ(fired, (std::vector<std::string>{"first", "added", "moved"}));
}

TEST_F(TimerServiceTest, RepeatingCallbackMayReArmItsOwnTask) {
  Frame();
  int fired = 0;
  TimerService::TaskPtr task;
  std::function<void()> rearm = [&] {
    ++fired;
    const std::string keepAlive(64, 'x');  // a capture too large to live inside the callback object
    // This replaces the callback of the task whose callback is running at that moment, and turns
    // the repeating task into a one-shot that is due in a second.
    timer->ChangeTimerTask(task, timer->UtcNow(), timer->UtcNow() + TimeSpan::FromSeconds(1),
                           [&, keepAlive] { fired += static_cast<int>(keepAlive.size()); }, false);
  };
  task = timer->AddTimerTask(timer->UtcNow(), timer->UtcNow(), rearm, true);
  Frame();
  EXPECT_EQ(fired, 1);
  Frame(TimeSpan::FromSeconds(1));
  // The first call added 1 and the replacement added the 64 characters of its captured string. The
  // old repeating callback did not run again.
  EXPECT_EQ(fired, 65);
}

TEST_F(TimerServiceTest, ARepeatingTaskFromTheLastToTheFirstDateTimeStaysInRange) {
  // Its period is minus the whole range: each re-arm would go that far further into the past.
  int fired = 0;
  // The due time lies in the past in every frame, so the task fires once per frame, five times in
  // all. After each firing the due time stays at the lowest value instead of passing it.
  auto task = timer->AddTimerTask(DateTime::MaxValue(), DateTime::MinValue(), [&] { ++fired; }, true);
  for (int frame = 0; frame < 5; ++frame) {
    Frame();
  }
  EXPECT_EQ(fired, 5);
  EXPECT_EQ(task->ScheduledTime(), DateTime::MinValue());
  EXPECT_TRUE(timer->CancelTimerTask(task));
}

TEST_F(TimerServiceTest, ManyTasksOfOneDueTimeKeepTheirOrderThroughCancelsAndReArms) {
  // Cancelled newest-first, every third one, then some moved to the same due time again: the
  // rest fire once each in the order in which they were (re)registered.
  Frame();
  const DateTime now = timer->UtcNow();
  const DateTime due = now + TimeSpan::FromSeconds(1);
  constexpr int Count = 3000;
  std::vector<int> fired;
  std::vector<TimerService::TaskPtr> tasks;
  for (int i = 0; i < Count; ++i) {
    tasks.push_back(timer->AddTimerTask(now, due, [&fired, i] { fired.push_back(i); }, false));
  }
  std::vector<int> expected;
  // Cancels 1000 of the 3000 tasks, starting from the end of the registration order.
  for (int i = Count - 1; i >= 0; --i) {
    if (i % 3 == 0) {
      EXPECT_TRUE(timer->CancelTimerTask(tasks[static_cast<std::size_t>(i)]));
    }
  }
  for (int i = 0; i < Count; ++i) {
    // The first part of the expected order holds tasks that were neither cancelled nor moved: 2,
    // 4, 5, 7, 8, 10 and so on, 1800 in all.
    if (i % 3 != 0 && i % 10 != 1) {
      expected.push_back(i);
    }
  }
  for (int i = 0; i < Count; ++i) {
    // These 300 tasks go to the back of the order, since a change counts as a new registration
    // even when the due time is the same. Task 21 had been cancelled, as 21 is divisible by 3, and
    // comes back here, so 2100 tasks fire altogether.
    if (i % 10 == 1) {
      timer->ChangeTimerTask(tasks[static_cast<std::size_t>(i)], now, due, [&fired, i] { fired.push_back(i); }, false);
      expected.push_back(i);
    }
  }
  // Task 0 was cancelled and is not among the moved ones, as 0 % 10 is 0.
  EXPECT_FALSE(timer->CancelTimerTask(tasks[0]));
  Frame(TimeSpan::FromSeconds(1));
  EXPECT_EQ(fired, expected);
  // One-shots leave the register when they fire, so nothing is left to cancel in either group.
  for (const auto& task : tasks) {
    EXPECT_FALSE(timer->CancelTimerTask(task));
  }
  Frame(TimeSpan::FromSeconds(1));
  EXPECT_EQ(fired.size(), expected.size());
}

TEST_F(TimerServiceTest, FailingCallbackIsLoggedAndTheRestFireNextPass) {
  const DateTime now = timer->UtcNow();
  std::vector<std::string> fired;
  timer->AddTimerTask(now, now, [&] {
    fired.push_back("throws");
    // The exception is caught by the service and ends the pass. The second task was due as well
    // but stays registered and fires one frame later.
    throw std::runtime_error("broken gear");
  }, false);
  timer->AddTimerTask(now, now, [&] { fired.push_back("next"); }, false);
  Frame();
  EXPECT_EQ(fired, (std::vector<std::string>{"throws"}));
  EXPECT_TRUE(Logged("[TimerService] timer callback failed: broken gear"));
  Frame();
  EXPECT_EQ(fired, (std::vector<std::string>{"throws", "next"}));
}

TEST_F(TimerServiceTest, PauseWindowBounds) {
  struct Case {
    TimeSpan sincePause;
    bool valid;
  };
  // The pause is valid while the device clock is less than 24 hours past the mark and less than 5
  // minutes before it; both limits themselves are invalid. The small allowance backwards accepts a
  // clock that was corrected by a few minutes.
  const Case cases[] = {
      {TimeSpan::FromHours(23) + TimeSpan::FromMinutes(59), true},
      {TimeSpan::FromHours(24), false},
      {TimeSpan::FromMinutes(-4), true},
      {TimeSpan::FromMinutes(-5), false},
      {TimeSpan::FromMinutes(-6), false},
      {TimeSpan::Zero(), true},
  };
  for (const Case& c : cases) {
    // Destroying the host object discards the mark of the previous case. The pointer must then be
    // fetched again, because it referred to a component of that object.
    engine::DestroyNow(engine::Ref<engine::SceneObject>(&timer->sceneObject()));
    timer = &TimerService::Instance();
    Frame();
    // Without a pause there is no mark to compare with, and the answer is true.
    EXPECT_TRUE(timer->IsVaildPauseDuration());
    timer->HandleApplicationPause(true);
    const DateTime pausedAt = DeviceNow();
    SetDevice(pausedAt + c.sincePause);
    // No frame runs between moving the clock and this question, so the device time has to be read
    // at the call.
    EXPECT_EQ(timer->IsVaildPauseDuration(), c.valid) << c.sincePause.TotalMinutes() << " min";
  }
}

TEST_F(TimerServiceTest, FirstPauseAfterASyncSetsTheMark) {
  DateTime lastActive;
  timer->SetLastActiveTimeHook([&](DateTime utcNow) { lastActive = utcNow; });
  AnswerSyncs(false);
  Frame();
  timer->HandleApplicationPause(true);
  // The hook receives the service's own time at the pause, which is the device time here because
  // no sync has succeeded.
  EXPECT_EQ(lastActive, timer->UtcNow());
  Frame(TimeSpan::FromHours(23));
  timer->HandleApplicationPause(true);  // later pauses keep the first mark
  SetDevice(DeviceNow() + TimeSpan::FromHours(2));
  // 25 hours have passed since the first pause but 2 since the second. The false answer shows that
  // the second pause did not move the mark.
  EXPECT_FALSE(timer->IsVaildPauseDuration());
  timer->HandleApplicationPause(false);  // the resume's sync fails: the mark stays
  EXPECT_FALSE(timer->IsVaildPauseDuration());

  AnswerSyncs(true);
  // This resume's sync succeeds and clears the mark, so the 25 hours no longer count.
  timer->HandleApplicationPause(false);
  EXPECT_TRUE(timer->IsVaildPauseDuration());
  timer->HandleApplicationPause(true);
  SetDevice(DeviceNow() + TimeSpan::FromHours(1));
  EXPECT_TRUE(timer->IsVaildPauseDuration());
  SetDevice(DeviceNow() + TimeSpan::FromHours(23));
  // The new mark was set by the pause after the sync: 1 hour was still valid, and 1 + 23 = 24
  // hours reaches the limit.
  EXPECT_FALSE(timer->IsVaildPauseDuration());
}

TEST_F(TimerServiceTest, SyncOutcomes) {
  Frame();
  std::vector<bool> answers;
  // With no request function set, the callback is still called, with false.
  timer->SyncTimeFromServer([&](bool ok) { answers.push_back(ok); });  // no backend yet

  AnswerSyncs(false);
  timer->SyncTimeFromServer([&](bool ok) { answers.push_back(ok); });
  EXPECT_EQ(timer->UtcNow(), DeviceNow());

  AnswerSyncs(true, TimeSpan::FromMinutes(-3));
  timer->SyncTimeFromServer([&](bool ok) { answers.push_back(ok); });
  // A negative offset is accepted too: the server is 3 minutes behind the device.
  EXPECT_EQ(timer->UtcNow(), DeviceNow() - TimeSpan::FromMinutes(3));
  EXPECT_EQ(answers, (std::vector<bool>{false, false, true}));

  // A failed sync keeps the previous offset.
  AnswerSyncs(false);
  Frame(TimeSpan::FromSeconds(1));
  timer->ForceUpdate();
  // The device clock moved on by a second while the offset stayed at minus 3 minutes, so the
  // failure did not fall back to plain device time.
  EXPECT_EQ(timer->UtcNow(), DeviceNow() - TimeSpan::FromMinutes(3));
}

TEST_F(TimerServiceTest, LocalTimeCheckSyncsWhenUnsyncedOrFarFromTheLastSync) {
  Frame();
  std::vector<bool> answers;
  const auto check = [&] { timer->IsVaildLocalTime([&](bool valid) { answers.push_back(valid); }); };
  AnswerSyncs(false);
  check();  // never synced, and the sync fails
  EXPECT_EQ(syncRequests, 1);

  AnswerSyncs(true);
  check();  // never synced: this sync answers
  EXPECT_EQ(syncRequests, 2);
  Frame(TimeSpan::FromSeconds(599));
  check();  // within 600 s of the last server time: no request
  // The check still answered true, judged from the last sync alone.
  EXPECT_EQ(syncRequests, 2);
  Frame(TimeSpan::FromSeconds(1));
  AnswerSyncs(false);
  syncRequests = 2;
  check();  // 600 s: a sync, which fails
  EXPECT_EQ(syncRequests, 3);
  // The 599-second check contributes the second true without a request. At exactly 600 seconds the
  // answer depends on a new sync again, and its failure makes the result false.
  EXPECT_EQ(answers, (std::vector<bool>{false, true, true, false}));
}

TEST_F(TimerServiceTest, SyncLoopSyncsEvery300SecondsOfGameTime) {
  AnswerSyncs(true, TimeSpan::FromSeconds(42));
  const auto framesUntilSync = [&] {
    const int before = syncRequests;
    int frames = 0;
    // The limit ends the loop if no sync ever comes, and the expectation on the frame count then
    // fails instead of the test hanging.
    while (syncRequests == before && frames < 10'000) {
      Frame();
      ++frames;
    }
    return frames;
  };
  // No sync at its start: the sign-in brings the first server time. Then one per 300 s.
  EXPECT_NEAR(framesUntilSync(), 10 * 300, 2);
  EXPECT_EQ(timer->UtcNow(), DeviceNow() + TimeSpan::FromSeconds(42));
  EXPECT_NEAR(framesUntilSync(), 10 * 300, 2);
  EXPECT_EQ(syncRequests, 2);
}

TEST_F(TimerServiceTest, ReplyAfterTheClockIsGoneIsIgnored) {
  TimerService::SyncReply pending;
  // Keeps the reply instead of calling it, which leaves the sync open until the test answers it.
  timer->SetSyncRequest([&](TimerService::SyncReply reply) { pending = std::move(reply); });
  std::vector<bool> answers;
  timer->SyncTimeFromServer([&](bool ok) { answers.push_back(ok); });
  // The service is gone after this, so the timer pointer must not be used any more; the stored
  // reply is the one remaining way in.
  engine::Application::ResetForTests();
  ASSERT_TRUE(pending);
  pending(true, 1'000);
  // The late reply reports success, but the caller hears false, and exactly once.
  EXPECT_EQ(answers, (std::vector<bool>{false}));
}

}  // namespace
