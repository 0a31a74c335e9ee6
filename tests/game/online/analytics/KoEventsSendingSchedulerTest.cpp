#include "game/online/analytics/KoEventsSendingScheduler.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/online/analytics/KoEventTestHost.h"
#include "game/online/analytics/KoEventTracker.h"

namespace game::KoEventSystem {
namespace {

using testing::FakeDevice;
using testing::RecordingSenders;

class KoEventsSendingSchedulerTest : public ::testing::Test {
 protected:
  KoEventsSendingSchedulerTest() {
    senders.AnswerAll(true);
    tracker = std::make_unique<KoEventTracker>(device.Host(), senders.Channels());
    // Large batches, so only the scheduler sends.
    tracker->ConfigMonetizationEventsSendingInterval(100);
    tracker->ConfigBehaviorEventsSendingInterval(100);
    tracker->ConfigADSDKEventsSendingInterval(100);
    tracker->SetAdInternalEventEnable(true);
    start = device.unscaled;
    tracker->ConfigCommonData({});
  }

  void QueueOneOfEach() {
    tracker->TrackAdEvent(KoMonetizationEventEnum::video_imp, KoEventAdPlatformEnum::admob, "", "", "");
    KoBehaviorEventModel behavior;
    behavior.event_name = "b";
    tracker->TrackBehaviorEvent(behavior, std::nullopt);
    tracker->TrackTryPlay(KoAdFormatNameEnum::video, "p", "ok");
  }

  // Steps frames of 1/8 s (exact in binary) up to the given time since activation.
  void RunUntil(double seconds) {
    while (device.unscaled < start + seconds) {
      device.Advance(0.125);
      tracker->Scheduler()->Update(device.unscaled);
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

TEST_F(KoEventsSendingSchedulerTest, FirstPassRunsAtActivation) {
  QueueOneOfEach();  // after the monetization step of the first pass
  RunUntil(0.375);
  EXPECT_EQ(Sent(), 0u);
  RunUntil(0.5);
  EXPECT_EQ(senders.behavior->sent.size(), 1u);
  RunUntil(1.0);
  EXPECT_EQ(senders.adSDK->sent.size(), 1u);
  EXPECT_EQ(senders.monetization->sent.size(), 0u);
}

TEST_F(KoEventsSendingSchedulerTest, PassSubmitsTheChannelsHalfASecondApart) {
  RunUntil(1.0);
  QueueOneOfEach();
  RunUntil(29.875);
  EXPECT_EQ(Sent(), 0u);
  RunUntil(30.0);
  EXPECT_EQ(senders.monetization->sent.size(), 1u);
  EXPECT_EQ(senders.behavior->sent.size(), 0u);
  RunUntil(30.5);
  EXPECT_EQ(senders.behavior->sent.size(), 1u);
  EXPECT_EQ(senders.adSDK->sent.size(), 0u);
  RunUntil(31.0);
  EXPECT_EQ(senders.adSDK->sent.size(), 1u);
}

TEST_F(KoEventsSendingSchedulerTest, LaterPassesComeAboutEveryThirtyOneSeconds) {
  RunUntil(31.0);
  QueueOneOfEach();
  RunUntil(60.875);
  EXPECT_EQ(Sent(), 0u);
  RunUntil(62.0);
  EXPECT_EQ(Sent(), 3u);
}

TEST_F(KoEventsSendingSchedulerTest, PauseSavesAndSendsEveryChannelAndResumeRecordsALaunch) {
  QueueOneOfEach();
  device.online = false;
  tracker->Scheduler()->OnApplicationPause(true);
  EXPECT_TRUE(device.store->Has("KoEventSystem.KoMonetizationEventModel_Local_Saved_Events_Key_V2"));
  EXPECT_TRUE(device.store->Has("KoEventSystem.KoBehaviorEventModel_Local_Saved_Events_Key_V2"));
  EXPECT_TRUE(device.store->Has("KoEventSystem.KoAdSDKInternalEventModel_Local_Saved_Events_Key_V2"));
  tracker->Scheduler()->OnApplicationPause(false);
  const auto& queue = tracker->MonetizationHandler().SenderController().QueuedEvents();
  ASSERT_EQ(queue.size(), 2u);
  EXPECT_EQ(queue[1].event_name, "launch");
}

TEST_F(KoEventsSendingSchedulerTest, ResumeWithoutAnEarlierPauseRecordsNothing) {
  tracker->Scheduler()->OnApplicationPause(false);
  EXPECT_TRUE(tracker->MonetizationHandler().SenderController().QueuedEvents().empty());
}

}  // namespace
}  // namespace game::KoEventSystem
