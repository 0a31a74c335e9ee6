/*
 * Steps simulated frames and watches when the scheduler submits the three event channels.
 * Configuring the common data activates it: monetization goes first, behavior half a second later
 * and the ad SDK channel after another half second. Batch sizes are set out of reach, so a
 * recorded batch points to a scheduler pass or a pause.
 */
#include "game/online/analytics/KoEventsSendingScheduler.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/app/Time.h"
#include "engine/scene/SceneQueries.h"
#include "game/online/analytics/KoEventTestHost.h"
#include "game/online/analytics/KoEventTracker.h"

namespace game::KoEventSystem {
namespace {

using testing::FakeDevice;
using testing::RecordingSenders;

class KoEventsSendingSchedulerTest : public ::testing::Test {
 protected:
  KoEventsSendingSchedulerTest() {
    // Every batch is answered with success, so no back-off disturbs the timing.
    senders.AnswerAll(true);
    tracker = std::make_unique<KoEventTracker>(device.Host(), senders.Channels());
    // Large batches, so only the scheduler sends.
    tracker->ConfigMonetizationEventsSendingInterval(100);
    tracker->ConfigBehaviorEventsSendingInterval(100);
    tracker->ConfigADSDKEventsSendingInterval(100);
    tracker->SetAdInternalEventEnable(true);
    // Taken before ConfigCommonData, because that call activates the scheduler and RunUntil counts
    // from this moment.
    start = engine::Time::unscaledTime();
    tracker->ConfigCommonData({});
  }

  void QueueOneOfEach() {
    tracker->TrackAdEvent(KoMonetizationEventEnum::video_imp, KoEventAdPlatformEnum::admob, "", "", "");
    KoBehaviorEventModel behavior;
    behavior.event_name = "b";
    tracker->TrackBehaviorEvent(behavior, std::nullopt);
    tracker->TrackTryPlay(KoAdFormatNameEnum::video, "p", "ok");
  }

  // Steps frames until that much unscaled time has passed since activation.
  void RunUntil(double seconds) {
    // May overshoot by up to one frame, which is why the tests look about 0.1 s to either side of
    // an expected time.
    while (engine::Time::unscaledTime() < start + seconds) {
      engine::Application::StepFrame();
    }
  }

  std::size_t Sent() const {
    return senders.monetization->sent.size() + senders.behavior->sent.size() + senders.adSDK->sent.size();
  }

  FakeDevice device;
  RecordingSenders senders;
  std::unique_ptr<KoEventTracker> tracker;
  double start = 0;
};

// The scheduler's object must go away with the tracker, although it persists across scenes.
TEST_F(KoEventsSendingSchedulerTest, LivesOnAPersistentObjectNamedAfterIt) {
  ASSERT_TRUE(tracker->Scheduler());
  EXPECT_EQ(tracker->Scheduler()->sceneObject().name(), "KoEventsSendingScheduler");
  tracker.reset();
  EXPECT_FALSE(engine::FindInScenes<KoEventsSendingScheduler>(true));
}

TEST_F(KoEventsSendingSchedulerTest, FirstPassRunsAtActivation) {
  QueueOneOfEach();  // after the monetization step of the first pass
  RunUntil(0.4);
  EXPECT_EQ(Sent(), 0u);
  RunUntil(0.6);
  EXPECT_EQ(senders.behavior->sent.size(), 1u);
  RunUntil(1.1);
  EXPECT_EQ(senders.adSDK->sent.size(), 1u);
  // The monetization step ran at activation, before the event was queued, so that event waits for
  // the next pass.
  EXPECT_EQ(senders.monetization->sent.size(), 0u);
}

TEST_F(KoEventsSendingSchedulerTest, PassSubmitsTheChannelsHalfASecondApart) {
  // Lets all three steps of the first pass finish, so the events queued next belong to the second
  // pass.
  RunUntil(1.1);
  QueueOneOfEach();
  RunUntil(29.9);
  EXPECT_EQ(Sent(), 0u);
  RunUntil(30.1);
  EXPECT_EQ(senders.monetization->sent.size(), 1u);
  EXPECT_EQ(senders.behavior->sent.size(), 0u);
  RunUntil(30.6);
  EXPECT_EQ(senders.behavior->sent.size(), 1u);
  EXPECT_EQ(senders.adSDK->sent.size(), 0u);
  RunUntil(31.1);
  EXPECT_EQ(senders.adSDK->sent.size(), 1u);
}

// The second pass ends at about 31 s. Another 30 s of waiting puts the third at about 61, 61.5 and
// 62 s, between the two moments checked here.
TEST_F(KoEventsSendingSchedulerTest, LaterPassesComeAboutEveryThirtyOneSeconds) {
  RunUntil(31.2);
  QueueOneOfEach();
  RunUntil(60.9);
  EXPECT_EQ(Sent(), 0u);
  RunUntil(62.2);
  EXPECT_EQ(Sent(), 3u);
}

TEST_F(KoEventsSendingSchedulerTest, WaitsIgnoreTheGameTimeScale) {
  engine::Time::SetTimeScale(0);
  RunUntil(1.1);
  QueueOneOfEach();
  RunUntil(31.2);
  EXPECT_EQ(Sent(), 3u);
}

TEST_F(KoEventsSendingSchedulerTest, PauseSavesAndSendsEveryChannelAndResumeRecordsALaunch) {
  QueueOneOfEach();
  // Offline, nothing is delivered, so the stored copies are still there to check.
  device.online = false;
  engine::Application::SetPaused(true);
  EXPECT_TRUE(device.store->Has("KoEventSystem.KoMonetizationEventModel_Local_Saved_Events_Key_V2"));
  EXPECT_TRUE(device.store->Has("KoEventSystem.KoBehaviorEventModel_Local_Saved_Events_Key_V2"));
  EXPECT_TRUE(device.store->Has("KoEventSystem.KoAdSDKInternalEventModel_Local_Saved_Events_Key_V2"));
  engine::Application::SetPaused(false);
  const auto& queue = tracker->MonetizationHandler().SenderController().QueuedEvents();
  // The video_imp event is still queued and the resume adds "launch" behind it.
  ASSERT_EQ(queue.size(), 2u);
  EXPECT_EQ(queue[1].event_name, "launch");
}

}  // namespace
}  // namespace game::KoEventSystem
