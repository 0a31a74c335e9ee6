/*
 * Runs the tracker on a fake device with recording senders and checks which events are recorded,
 * how they are grouped into batches and what each one carries. Events queue per channel and go out
 * once the channel's trigger count is reached, so the batch sizes set in a test decide what the
 * senders see. Most tests configure the tracker first, since events tracked before that are
 * dropped. Time moves only with the device's frames, which makes the time fields exact.
 */
#include "game/online/analytics/KoEventTracker.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/json/JsonRecord.h"
#include "game/online/analytics/KoEventTestHost.h"

namespace game::KoEventSystem {
namespace {

using engine::json::Json;
using testing::FakeDevice;
using testing::ParseJson;
using testing::RecordingSenders;

// Reduces what a sender got to event names, one inner list per batch, so that a test can compare
// the grouping as well as the order.
std::vector<std::vector<std::string>> Batches(const testing::RecordingSender& sender) {
  std::vector<std::vector<std::string>> batches;
  for (const auto& sent : sender.sent) {
    auto& names = batches.emplace_back();
    const Json batch = ParseJson(sent.json);
    for (const auto& event : batch["events"]) {
      names.push_back(event["event_name"].get<std::string>());
    }
  }
  return batches;
}

class KoEventTrackerTest : public ::testing::Test {
 protected:
  KoEventTrackerTest() {
    // Every batch is answered with success during the send, so no channel waits for an earlier
    // batch. The tracker is built here but not configured, which lets a test prepare the store
    // first.
    senders.AnswerAll(true);
    tracker = std::make_unique<KoEventTracker>(device.Host(), senders.Channels());
  }

  // As the tracker service configures it at start.
  void Configure(const std::string& gaid) {
    KoEventBaseData common;
    common.customer_user_id = "c";
    common.gaid = gaid;
    // The common data comes before the batch sizes, so launch events recorded by this call still
    // meet the default monetization size of 1. The size of 2 set below holds only for later
    // events.
    tracker->ConfigCommonData(common);
    tracker->ConfigADSDKEventsSendingInterval(6);
    tracker->ConfigBehaviorEventsSendingInterval(6);
    tracker->ConfigMonetizationEventsSendingInterval(2);
  }

  // The tracker is declared last and so destroyed first, while the store and the senders it uses
  // still exist.
  FakeDevice device;
  RecordingSenders senders;
  std::unique_ptr<KoEventTracker> tracker;
};

TEST_F(KoEventTrackerTest, FirstStartWithAdvertisingIdSendsEachLaunchEventAlone) {
  Configure("gaid-1");
  using Names = std::vector<std::vector<std::string>>;
  // With an advertising id both events are recorded inside ConfigCommonData, where the batch size
  // is still 1, so each goes out alone.
  EXPECT_EQ(Batches(*senders.monetization), (Names{{"first_launch"}, {"launch"}}));
  EXPECT_TRUE(tracker->IsFirstLaunch());
  EXPECT_EQ(device.store->GetString("init_time"), "2024-05-01T12:30:05.123Z");
  EXPECT_EQ(ParseJson(senders.monetization->sent[0].json)["init_time"], "2024-05-01T12:30:05.123Z");
}

TEST_F(KoEventTrackerTest, AdvertisingIdArrivingLaterSendsBothLaunchEventsTogether) {
  Configure("");
  EXPECT_TRUE(senders.monetization->sent.empty());
  // An empty id does not count as an arrival, and the launch events keep waiting.
  tracker->ConfigAdvertiseId("");
  EXPECT_TRUE(senders.monetization->sent.empty());
  tracker->ConfigAdvertiseId("gaid-1");
  using Names = std::vector<std::vector<std::string>>;
  // By now the batch size is 2, so the first event waits for the second and both leave in one
  // batch, already carrying the new id.
  EXPECT_EQ(Batches(*senders.monetization), (Names{{"first_launch", "launch"}}));
  EXPECT_EQ(ParseJson(senders.monetization->sent[0].json)["gaid"], "gaid-1");
  tracker->ConfigAdvertiseId("gaid-2");  // not empty before: no second launch
  EXPECT_EQ(senders.monetization->sent.size(), 1u);
}

TEST_F(KoEventTrackerTest, LaterLaunchKeepsTheInstallTimeAndIsNoFirstLaunch) {
  // The tracker already exists at this point, so the install time is read during configuration and
  // not in its constructor. A stored value marks a later launch and is kept instead of the current
  // time.
  device.store->SetString("init_time", "2023-01-01T00:00:00.000Z");
  device.store->Flush();
  Configure("gaid-1");
  EXPECT_FALSE(tracker->IsFirstLaunch());
  using Names = std::vector<std::vector<std::string>>;
  EXPECT_EQ(Batches(*senders.monetization), (Names{{"launch"}}));
  EXPECT_EQ(ParseJson(senders.monetization->sent[0].json)["init_time"], "2023-01-01T00:00:00.000Z");
}

TEST_F(KoEventTrackerTest, NothingIsRecordedBeforeConfiguration) {
  tracker->TrackAdEvent(KoMonetizationEventEnum::video_imp, KoEventAdPlatformEnum::admob, "", "", "");
  tracker->TrackIAPEvent(KoMonetizationEventEnum::iap, "p", "n", 1, "USD", "");
  tracker->SetAdInternalEventEnable(true);
  tracker->TrackAdSDKLaunchEvent();
  tracker->TrackBehaviorEvent({}, std::nullopt);
  EXPECT_TRUE(tracker->MonetizationHandler().SenderController().QueuedEvents().empty());
  EXPECT_TRUE(tracker->AdSDKHandler().SenderController().QueuedEvents().empty());
  EXPECT_TRUE(tracker->BehaviorHandler().SenderController().QueuedEvents().empty());
  // The scheduler, too, is missing until the tracker is configured.
  EXPECT_FALSE(tracker->Scheduler());
}

TEST_F(KoEventTrackerTest, BatchSizesIgnoreZeroAndNegative) {
  tracker->ConfigBehaviorEventsSendingInterval(3);  // before configuration too
  tracker->ConfigBehaviorEventsSendingInterval(0);
  tracker->ConfigBehaviorEventsSendingInterval(-2);
  // The 3 survives both the 0 and the -2. The other two channels were not touched and show their
  // defaults, 1 for monetization and 6 for the ad SDK.
  EXPECT_EQ(tracker->BehaviorHandler().Events_Sending_Trigger_Count(), 3);
  EXPECT_EQ(tracker->MonetizationHandler().Events_Sending_Trigger_Count(), 1);
  EXPECT_EQ(tracker->AdSDKHandler().Events_Sending_Trigger_Count(), 6);
}

TEST_F(KoEventTrackerTest, PurchaseEventReadsTheReceiptWhenThereIsOne) {
  Configure("");
  // Configure set the size to 2; with 1 each purchase leaves in its own batch. The empty
  // advertising id keeps launch events out, so the first batch is the first purchase.
  tracker->ConfigMonetizationEventsSendingInterval(1);
  tracker->TrackIAPEvent(KoMonetizationEventEnum::iap, "coins_1", "Coins", 0.99, "USD", "");
  tracker->TrackIAPEvent(KoMonetizationEventEnum::iap, "coins_2", "More", 1.99, "EUR",
                         R"({"Payload":"pay","TransactionID":"GPA.1"})");
  ASSERT_EQ(senders.monetization->sent.size(), 2u);
  const Json plain = ParseJson(senders.monetization->sent[0].json)["events"][0];
  EXPECT_EQ(plain["event_name"], "iap");
  EXPECT_EQ(plain["price"], 0.99);
  EXPECT_EQ(plain["currency_code"], "USD");
  EXPECT_EQ(plain["product_name"], "Coins");
  EXPECT_EQ(plain["service"], "");
  EXPECT_EQ(plain["receipt"], "");
  const Json receipt = ParseJson(senders.monetization->sent[1].json)["events"][0];
  EXPECT_EQ(receipt["service"], "google");
  // Payload becomes the receipt and TransactionID the order number. With no receipt text, as in
  // the first purchase, service and receipt stay empty.
  EXPECT_EQ(receipt["receipt"], "pay");
  EXPECT_EQ(receipt["order_number"], "GPA.1");
}

TEST_F(KoEventTrackerTest, BehaviorEventWithOnceKeyIsRecordedOncePerInstall) {
  Configure("");
  tracker->ConfigBehaviorEventsSendingInterval(1);
  KoBehaviorEventModel event;
  event.event_name = "tutorial_done";
  tracker->TrackBehaviorEvent(event, std::string("tutorial"));
  tracker->TrackBehaviorEvent(event, std::string("tutorial"));
  tracker->TrackBehaviorEvent(event, std::nullopt);
  // The first call records the event and sets the flag, the second finds the flag and is skipped,
  // and the third has no key and is not limited: two batches in all.
  EXPECT_EQ(senders.behavior->sent.size(), 2u);
  // The flag lives in the device's store under a prefix followed by the once key, so it outlasts
  // the tracker.
  EXPECT_EQ(device.store->GetInt("Ko_Behaviortutorial"), 1);
}

TEST_F(KoEventTrackerTest, AdSDKEventsNeedTheSwitchAndCountFromTheSDKLaunch) {
  Configure("");
  tracker->ConfigAdConfig(R"({"units":[]})");
  tracker->TrackAdSDKLaunchEvent();
  // With the switch off the event is dropped, not kept for later: the batch below holds only one
  // launch.
  EXPECT_TRUE(tracker->AdSDKHandler().SenderController().QueuedEvents().empty());
  tracker->SetAdInternalEventEnable(true);
  device.Advance(1.5);  // past the first send pass
  tracker->TrackAdSDKLaunchEvent();
  // The launch above set the zero point. Two seconds are 60 frames, so the events that follow
  // carry an interval of 2000.
  device.Advance(2.0);
  tracker->TrackAdSDKInternalEvent(KoEventAdSDKInternalEventEnum::request, KoAdFormatNameEnum::video,
                                   KoEventAdPlatformEnum::vungle, "global", "v1", 2, "");
  tracker->TrackAdSDKInternalFillEvent(KoAdFormatNameEnum::interstitials, KoEventAdPlatformEnum::admob, "global",
                                       "a1", 0, 5, 3);
  tracker->TrackAdSDKMediationEvent(KoEventAdSDKInternalEventEnum::mediation_fill, KoAdFormatNameEnum::video);
  tracker->TrackAdSDKAdStatus(false, KoAdFormatNameEnum::video, "DoubleCash", "");
  tracker->TrackTryPlay(KoAdFormatNameEnum::video, "DoubleCash", "ok");
  // Launch, request, fill, mediation fill, status and try play make six events, which is the size
  // set in Configure, so the last one sends them all in one batch.
  ASSERT_EQ(senders.adSDK->sent.size(), 1u);
  const Json events = ParseJson(senders.adSDK->sent[0].json)["events"];
  ASSERT_EQ(events.size(), 6u);
  EXPECT_EQ(events[0]["event_name"], "launch");
  EXPECT_EQ(events[0]["ad_config"], R"({"units":[]})");
  EXPECT_EQ(events[0]["ms_interval_since_sdk_launch"], 0);
  EXPECT_EQ(events[1]["event_name"], "request");
  EXPECT_EQ(events[1]["ad_format"], "video");
  EXPECT_EQ(events[1]["ad_platform"], "vungle");
  EXPECT_EQ(events[1]["placement_order"], 2);
  EXPECT_EQ(events[1]["ms_interval_since_sdk_launch"], 2000);
  EXPECT_EQ(events[2]["event_name"], "fill");
  EXPECT_EQ(events[2]["fillth_since_launch"], 5);
  EXPECT_EQ(events[2]["fillth_in_platform_since_launch"], 3);
  EXPECT_EQ(events[3]["event_name"], "mediation_fill");
  // The status event takes its name from the flag: false gives not_ready.
  EXPECT_EQ(events[4]["event_name"], "not_ready");
  EXPECT_EQ(events[4]["place"], "DoubleCash");
  EXPECT_EQ(events[5]["event_name"], "try_play");
  EXPECT_EQ(events[5]["try_play_result"], "ok");
}

TEST_F(KoEventTrackerTest, OnlyTheFirstConfigurationCounts) {
  Configure("");
  // A copy, so the check below compares with the value from before the second configuration.
  const std::string session = tracker->CommonData()->session;
  device.Advance(10);
  KoEventBaseData other;
  other.customer_user_id = "other";
  tracker->ConfigCommonData(other);
  EXPECT_EQ(tracker->CommonData()->session, session);
  // The customer id and the start time in whole seconds: the clock began at 1714566605123 ms,
  // which gives 1714566605.
  EXPECT_EQ(session, "c_1714566605");
  // Single fields can still be changed after the configuration, although a second full one is
  // ignored.
  tracker->ConfigUserId("u-7");
  tracker->ConfigSDKVersion("3.1");
  EXPECT_EQ(tracker->CommonData()->user_id, "u-7");
  EXPECT_EQ(tracker->CommonData()->ad_sdk_version, "3.1");
  // Counted from the first configuration: ten seconds of frames give 10000, and the second call
  // did not start the session again.
  EXPECT_EQ(tracker->MiliSecondsSinceSession(), 10000);
}

}  // namespace
}  // namespace game::KoEventSystem
