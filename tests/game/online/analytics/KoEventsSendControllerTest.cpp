/*
 * Drives a KoEventsSendController through a real KoEventTracker on a simulated device whose clock,
 * network state and store the tests control. Tracked events join a queue and leave it as a JSON
 * batch once the batch size is reached. They then count as in sending until the recording sender
 * is told to complete. Success drops them, failure puts them back behind a growing wait, and a
 * pause writes queued and unanswered events to the store for the next launch. The tests steer this
 * path by choosing when Complete, Advance, SetPaused and Launch are called.
 */
#include "game/online/analytics/KoEventsSendController.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/app/Time.h"
#include "engine/json/JsonRecord.h"
#include "game/online/analytics/KoEventTestHost.h"
#include "game/online/analytics/KoEventTracker.h"

namespace game::KoEventSystem {
namespace {

using engine::json::Json;
using testing::FakeDevice;
using testing::ParseJson;
using testing::RecordingSenders;

// Must match the controller's key letter for letter. With a wrong key, the checks that expect
// nothing stored would pass without testing anything.
constexpr const char* MonetizationKey = "KoEventSystem.KoMonetizationEventModel_Local_Saved_Events_Key_V2";

// Returns the event names in batch order. Several tests need only the count.
std::vector<std::string> Names(const Json& batch) {
  std::vector<std::string> names;
  for (const auto& event : batch["events"]) {
    names.push_back(event["event_name"].get<std::string>());
  }
  return names;
}

// The constructor launches once, so a test body starts with a configured tracker, a batch size of
// 2 and an empty queue. A second Launch inside a test stands for a kill and restart with the same
// store.
class KoEventsSendControllerTest : public ::testing::Test {
 protected:
  KoEventsSendControllerTest() { Launch(); }

  // A fresh process on the same device.
  void Launch() {
    // The old tracker goes first, while the device and senders it was built on still exist.
    tracker.reset();
    device.Relaunch();
    // New recorders start with an empty list, so after a Launch sent[0] is the first batch of the
    // new process and not one from before.
    senders = RecordingSenders();
    tracker = std::make_unique<KoEventTracker>(device.Host(), senders.Channels());
    KoEventBaseData common;
    common.platform = "Android";
    common.country_code = "DE";
    common.customer_user_id = "tycoon_1_abc";
    common.app_name = "Tycoon";
    tracker->ConfigCommonData(common);
    // With a size of 2, every second Track call in the simple tests triggers a send without
    // waiting for the scheduler.
    tracker->ConfigMonetizationEventsSendingInterval(2);
  }

  // The scenario text comes back as "place" in the JSON and as the place field of the event, so
  // tests use it to tell events apart.
  void Track(const std::string& scenario) {
    tracker->TrackAdEvent(KoMonetizationEventEnum::video_imp, KoEventAdPlatformEnum::admob, "global", "unit",
                          scenario);
  }
  // The reference points into the current tracker and dies with it, so tests call this again after
  // a Launch instead of keeping the result.
  KoEventsSendController<KoMonetizationEventModel>& Controller() {
    return tracker->MonetizationHandler().SenderController();
  }

  // The device and senders are declared before the tracker and so are destroyed after it.
  FakeDevice device;
  RecordingSenders senders;
  std::unique_ptr<KoEventTracker> tracker;
};

TEST_F(KoEventsSendControllerTest, FullBatchIsSentWithTheCommonHeadAndNumberedEvents) {
  Track("DoubleCash");
  // One event is below the batch size of 2, so nothing leaves yet.
  EXPECT_TRUE(senders.monetization->sent.empty());
  device.Advance(1.5);
  Track("FreeBonus");
  ASSERT_EQ(senders.monetization->sent.size(), 1u);
  const Json batch = ParseJson(senders.monetization->sent[0].json);
  EXPECT_EQ(batch["platform"], "android");
  EXPECT_EQ(batch["country"], "DE");
  EXPECT_EQ(batch["app_name"], "Tycoon");
  // The session is the user id joined to the start time in Unix seconds: 1714566605 is 12:30:05 on
  // the fake clock, the second in which the first event is stamped.
  EXPECT_EQ(batch["session"], "tycoon_1_abc_1714566605");
  EXPECT_EQ(batch["time"], "2024-05-01T12:30:06.622Z");  // 45 frames of 1/30 s, in whole ms
  ASSERT_EQ(batch["events"].size(), 2u);
  EXPECT_EQ(batch["events"][0]["custom_local_event_id"], 1);
  EXPECT_EQ(batch["events"][1]["custom_local_event_id"], 2);
  EXPECT_EQ(batch["events"][0]["time"], "2024-05-01T12:30:05.123Z");
  EXPECT_EQ(batch["events"][1]["milisecs_in_session"], 1500);
  EXPECT_EQ(batch["events"][0]["event_name"], "video_imp");
  EXPECT_EQ(batch["events"][0]["ad_platform"], "admob");
  EXPECT_EQ(batch["events"][1]["place"], "FreeBonus");
  EXPECT_TRUE(Controller().QueuedEvents().empty());
  // Sent is not delivered: both events have left the queue but stay counted until the sender is
  // answered.
  EXPECT_EQ(Controller().EventsInSendingCount(), 2u);
}

// The batch text is byte for byte what the JSON tree writes for the batch record, also after
// the common data changed and with text that needs escaping.
TEST_F(KoEventsSendControllerTest, BatchTextIsTheTreeWritersTextAndFollowsCommonDataChanges) {
  // Builds the batch independently of the controller's own text. Platform is lower case, country
  // repeats country_code, and the time is that of the send, not of an event.
  auto expected = [&](const std::vector<KoMonetizationEventModel>& events, const std::string& time) {
    KoEventBatchedEventsModel<KoMonetizationEventModel> batch;
    // Assigns just the base part, so the batch fields set below are not touched by the copy.
    static_cast<KoEventBaseData&>(batch) = *tracker->CommonData();
    batch.platform = "android";
    batch.country = batch.country_code;
    batch.time = time;
    batch.events = events;
    return engine::json::ToText(batch);
  };
  auto check = [&](const std::string& name) {
    // Queue and time are copied before the send, because sending empties the queue.
    const std::vector<KoMonetizationEventModel> queued = Controller().QueuedEvents();
    const std::string time = KoEventBaseData::FormatTime(KoEventTracker::UtcNow());
    Controller().SendCurrentEvents(false);
    ASSERT_FALSE(senders.monetization->sent.empty()) << name;
    EXPECT_EQ(senders.monetization->sent.back().json, expected(queued, time)) << name;
    // Answering with success keeps this batch out of the next comparison and starts no back-off.
    senders.monetization->Complete(true);
  };
  // A size of 100 is out of reach here, so the only sends are the explicit ones inside check.
  tracker->ConfigMonetizationEventsSendingInterval(100);
  // The texts cover quotes, backslashes, tab, newline, the control character 0x01 and multi-byte
  // UTF-8, which are the cases where two JSON writers are most likely to differ.
  tracker->TrackAdEvent(KoMonetizationEventEnum::video_imp, KoEventAdPlatformEnum::admob, "quote\"back\\slash",
                        "tab\tnew\nline\x01", "caf\xc3\xa9 \xe2\x82\xac");
  tracker->TrackIAPEvent(KoMonetizationEventEnum::iap, "pack_1", "Gold \"pack\"", 0.99, "EUR", "");
  check("first batch");
  // The first batch has already been written with the old values, so a head kept from it would
  // show up as a mismatch in the next check.
  tracker->ConfigUserId("user \"7\"");
  tracker->ConfigSDKVersion("6.2\n");
  Track("after");
  check("after a change");
  // Now only time moves on and the common data stays the same, so the head may be reused but the
  // batch time must still be new.
  device.Advance(1);
  Track("later");
  check("unchanged head");
}

// With a batch size of 2, a and b leave together while c waits. The failure appends the pair,
// giving c, a, b. Three events exceed the batch size, yet they stay queued because the failure has
// started a wait.
TEST_F(KoEventsSendControllerTest, FailedBatchGoesBackBehindEventsQueuedMeanwhile) {
  Track("a");
  Track("b");
  Track("c");
  senders.monetization->Complete(false);
  const auto& queue = Controller().QueuedEvents();
  ASSERT_EQ(queue.size(), 3u);
  EXPECT_EQ(queue[0].place, "c");
  EXPECT_EQ(queue[1].place, "a");
  EXPECT_EQ(queue[2].place, "b");
  EXPECT_EQ(Controller().EventsInSendingCount(), 0u);
}

// A server that answers 500 again and again: every batch comes back and each retry waits
// 0, 15, 30, 60 and then 180 s of unscaled time, so a stopped game clock backs off the same.
TEST_F(KoEventsSendControllerTest, RepeatedFailuresBackOffAndKeepEveryEvent) {
  engine::Time::SetTimeScale(0.0f);
  Track("a");
  Track("b");
  const double waits[] = {15, 30, 60, 180, 180};
  for (double wait : waits) {
    const std::size_t before = senders.monetization->sent.size();
    senders.monetization->Complete(false);
    // Tries half a second before the wait ends and again 0.1 s after it. For the first failure
    // that is 14.5 s and 15.1 s around a wait of 15 s.
    device.Advance(wait - 0.5);
    Controller().SendCurrentEvents(false);
    EXPECT_EQ(senders.monetization->sent.size(), before) << "sent inside the back-off of " << wait;
    device.Advance(0.6);
    Controller().SendCurrentEvents(false);
    ASSERT_EQ(senders.monetization->sent.size(), before + 1) << "not sent after " << wait;
    // Both events are in every retry, so a failure neither loses nor doubles one.
    EXPECT_EQ(Names(ParseJson(senders.monetization->sent.back().json)).size(), 2u);
  }
  senders.monetization->Complete(true);
  EXPECT_EQ(tracker->RetryController().FailureCount(), 0);
  Track("c");
  Track("d");
  // One first send, five retries and the new pair make 7. The pair goes out at once because the
  // success cleared the back-off.
  EXPECT_EQ(senders.monetization->sent.size(), 7u);
}

// Three events pass the batch size of 2 without a send while offline. Once online, a single batch
// carries all three, so the size is a trigger and not an upper limit.
TEST_F(KoEventsSendControllerTest, OfflineKeepsTheQueue) {
  device.online = false;
  Track("a");
  Track("b");
  Track("c");
  EXPECT_TRUE(senders.monetization->sent.empty());
  EXPECT_EQ(Controller().QueuedEvents().size(), 3u);
  device.online = true;
  Controller().SendCurrentEvents(false);
  ASSERT_EQ(senders.monetization->sent.size(), 1u);
  EXPECT_EQ(ParseJson(senders.monetization->sent[0].json)["events"].size(), 3u);
}

TEST_F(KoEventsSendControllerTest, PauseWhileDownSavesTheQueueAndTheNextStartSendsIt) {
  device.online = false;
  Track("a");
  Track("b");
  engine::Application::SetPaused(true);
  ASSERT_TRUE(device.store->Has(MonetizationKey));
  const Json saved = ParseJson(device.store->GetString(MonetizationKey));
  EXPECT_EQ(saved["events"].size(), 2u);

  device.online = true;
  Launch();
  // Read back, sent by the first pass at configuration, and still stored: a kill before
  // delivery loses nothing.
  EXPECT_EQ(Controller().EventsInSendingCount(), 2u);
  EXPECT_TRUE(device.store->Has(MonetizationKey));
  ASSERT_EQ(senders.monetization->sent.size(), 1u);
  EXPECT_EQ(ParseJson(senders.monetization->sent[0].json)["events"][1]["place"], "b");
  senders.monetization->Complete(true);
  EXPECT_FALSE(device.store->Has(MonetizationKey));
}

// A failed resend must not erase the stored copy. No pause comes between the failure and the
// second launch, so the event has to survive from the first one. A single event is below the batch
// size, so it is the first pass that sends it.
TEST_F(KoEventsSendControllerTest, StoredEventsSurviveAFailedResendAndAKill) {
  device.online = false;
  Track("a");
  engine::Application::SetPaused(true);
  device.online = true;
  Launch();
  senders.monetization->Complete(false);
  Launch();
  ASSERT_EQ(senders.monetization->sent.size(), 1u);
  EXPECT_EQ(ParseJson(senders.monetization->sent[0].json)["events"][0]["place"], "a");
}

// The pair a, b is unanswered and c is queued, so the pause stores 2 + 1 = 3 events. The first
// answer belongs to the older batch and leaves 1 stored, the second leaves none.
TEST_F(KoEventsSendControllerTest, EventsOnTheWayAtPauseAreSavedWithTheQueue) {
  Track("a");
  Track("b");  // on the way, unanswered
  Track("c");
  engine::Application::SetPaused(true);
  const Json saved = ParseJson(device.store->GetString(MonetizationKey));
  EXPECT_EQ(Names(saved).size(), 3u);
  // The pause sends "c" too; once everything is acknowledged nothing stays stored.
  senders.monetization->Complete(true);
  EXPECT_EQ(Names(ParseJson(device.store->GetString(MonetizationKey))).size(), 1u);
  senders.monetization->Complete(true);
  EXPECT_FALSE(device.store->Has(MonetizationKey));
}

// An empty queue is no reason to skip saving: the two unanswered events would be lost if the
// process were killed here.
TEST_F(KoEventsSendControllerTest, PauseWithOnlyABatchOnTheWayStoresIt) {
  Track("a");
  Track("b");  // on the way, unanswered; the queue is empty
  engine::Application::SetPaused(true);
  EXPECT_EQ(Names(ParseJson(device.store->GetString(MonetizationKey))).size(), 2u);
  Launch();  // killed in the background before the answer came
  ASSERT_EQ(senders.monetization->sent.size(), 1u);
  EXPECT_EQ(ParseJson(senders.monetization->sent[0].json)["events"][1]["place"], "b");
}

// Event ids start at 1 again in each process, so stored and new events can share an id.
// Acknowledging the stored pair must remove exactly that pair; matching by id alone would drop
// new1 and new2 as well.
TEST_F(KoEventsSendControllerTest, RepeatedEventIdsOfStoredEventsDoNotDropNewOnes) {
  device.online = false;
  Track("old1");
  Track("old2");
  engine::Application::SetPaused(true);
  device.online = true;
  Launch();
  Track("new1");  // id 1 again, beside the stored id 1
  Track("new2");
  // First pass sent the stored pair, the trigger sent the new pair.
  ASSERT_EQ(senders.monetization->sent.size(), 2u);
  senders.monetization->Complete(true);
  EXPECT_EQ(Controller().EventsInSendingCount(), 2u);
  engine::Application::SetPaused(true);
  EXPECT_EQ(Names(ParseJson(device.store->GetString(MonetizationKey))), (std::vector<std::string>{"video_imp", "video_imp"}));
  EXPECT_EQ(ParseJson(device.store->GetString(MonetizationKey))["events"][0]["place"], "new1");
}

// The key stays absent; an empty batch is not written in its place.
TEST_F(KoEventsSendControllerTest, PauseWithNothingQueuedStoresNothing) {
  engine::Application::SetPaused(true);
  EXPECT_FALSE(device.store->Has(MonetizationKey));
}

// Text that does not parse counts as no stored events, and the first pass then sends no empty
// batch.
TEST_F(KoEventsSendControllerTest, UnreadableStoredQueueStartsEmpty) {
  device.store->SetString(MonetizationKey, "{not json");
  device.store->Flush();
  Launch();
  EXPECT_TRUE(Controller().QueuedEvents().empty());
  EXPECT_TRUE(senders.monetization->sent.empty());
}

// The completion must not reach the destroyed controller (AddressSanitizer reports a use after
// free if it does): it puts nothing back, sends nothing and stores nothing.
TEST_F(KoEventsSendControllerTest, CompletionAfterTheTrackerIsGoneIsIgnored) {
  Track("a");
  Track("b");
  auto sender = senders.monetization;
  ASSERT_EQ(sender->sent.size(), 1u);
  ASSERT_TRUE(sender->sent[0].done) << "the batch is still in flight";
  tracker.reset();
  // Read after the tracker is gone, so that anything its destruction does to the store is not
  // blamed on the late completion.
  const bool storedBefore = device.store->Has(MonetizationKey);
  const std::string before = device.store->GetString(MonetizationKey);
  sender->Complete(false);
  EXPECT_EQ(sender->sent.size(), 1u);
  EXPECT_EQ(device.store->Has(MonetizationKey), storedBefore);
  EXPECT_EQ(device.store->GetString(MonetizationKey), before);
}

}  // namespace
}  // namespace game::KoEventSystem
