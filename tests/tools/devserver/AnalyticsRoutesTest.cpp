/*
 * Drives the game's event tracker against a real devserver process and compares what the tracker
 * sent with what the server decrypted. Events pass from the tracker through a recording wrapper to
 * the channel sender and on to the server, and the tests read them back over the server's own
 * /dev/analytics routes. Two things must advance for a batch to arrive, the engine's frames and
 * the HTTP transport, and Pump steps both. The fixture's Launch stands for an app start and has to
 * run again after a server restart, because the port changes.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/app/Application.h"
#include "engine/app/Time.h"
#include "engine/json/JsonRecord.h"
#include "engine/net/HttpClient.h"
#include "game/core/AppConfig.h"
#include "game/online/analytics/KoEventApiOperation.h"
#include "game/online/analytics/KoEventChannelSender.h"
#include "game/online/analytics/KoEventNetworkManager.h"
#include "game/online/analytics/KoEventTracker.h"
#include "game/online/analytics/SimpleEncryption.h"
#include "tests/game/online/analytics/KoEventTestHost.h"
#include "engine/crypto/Aes.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/tools/devserver/DevServerConfigFile.h"
#include "tests/tools/devserver/DevServerProcess.h"

namespace {

using namespace game::KoEventSystem;
using engine::json::Json;
using game::KoEventSystem::testing::FakeDevice;
using game::KoEventSystem::testing::ParseJson;

// Store entry in which the pause test expects the unsent monetization events; it has to match the
// key the tracker writes under.
constexpr const char* MonetizationKey = "KoEventSystem.KoMonetizationEventModel_Local_Saved_Events_Key_V2";

// Keeps the text of every batch before it goes out encrypted.
class WatchingSender : public KoEventsSender {
 public:
  explicit WatchingSender(std::shared_ptr<KoEventsSender> inner) : inner_(std::move(inner)) {}
  void SendEventsData(const std::string& json, std::function<void(bool)> resultHandler) override {
    // Recorded before forwarding, so a batch the server refuses counts as well: two failed sends
    // and one good one leave three entries.
    sent.push_back(json);
    inner_->SendEventsData(json, std::move(resultHandler));
  }
  std::vector<std::string> sent;

 private:
  std::shared_ptr<KoEventsSender> inner_;
};

// One request, answered before it returns; the reply text of a 200, or none.
std::optional<std::string> Exchange(engine::HttpClient& client, const std::string& method, const std::string& url,
                                    const std::string& body = "") {
  std::optional<std::string> text;
  // The callback writes to these locals by reference, so the loop below keeps this frame alive
  // until the answer is in or the wait gives up. A status other than 200 sets done but leaves text
  // empty, so the caller sees none.
  bool done = false;
  auto request = std::make_shared<engine::HttpRequest>(method, url, [&](const engine::HttpRequest& answered) {
    done = true;
    if (answered.Response() && answered.Response()->statusCode == 200) {
      text = answered.Response()->text;
    }
  });
  request->SetBody(body);
  client.Send(request);
  while (!done && client.WaitForCompletion(std::chrono::seconds(5))) {
    client.Update();
  }
  return text;
}

// The game's event system talking to the devserver on loopback, on a headless engine whose
// frames run fast (30 s of game time in about a second of pumping).
class AnalyticsRoutesTest : public ::testing::Test {
 protected:
  // The process id in the file name keeps test processes running side by side off one database.
  // The fixture needs --test-controls for the forced failures, and the encryption key is set
  // before Launch builds the senders.
  AnalyticsRoutesTest()
      : database(std::filesystem::temp_directory_path() /
                 ("analytics_routes_" + std::to_string(::getpid()) + ".sqlite")),
        server(database.string(), {}, {"--test-controls"}) {
    SimpleEncryption::SetKey(game::AppConfig::Model().KoEventKey);
    Launch();
  }
  ~AnalyticsRoutesTest() override {
    // The tracker goes first, while its server is still up. Stop waits for the process to exit, so
    // the database is removed after its user has gone.
    tracker.reset();
    server.Stop();
    std::filesystem::remove(database);
  }

  // A new process on the same device, sending to the server as it runs now.
  void Launch() {
    // The old tracker is destroyed before the device relaunches, so two trackers never share the
    // device. The host is read from the server on each call, since a restarted server listens on a
    // new port.
    tracker.reset();
    device.Relaunch();
    KoEventApiOperation::ConfigHost(server.Domain());
    const KoEventChannelSenders channels = KoEventChannelSender::CreateAll(manager);
    // The fixture and the tracker share these wrappers. Launch makes new ones, so their sent lists
    // start empty and count batches since the latest launch.
    monetization = std::make_shared<WatchingSender>(channels.monetization);
    behavior = std::make_shared<WatchingSender>(channels.behavior);
    adSDK = std::make_shared<WatchingSender>(channels.adSDK);
    tracker = std::make_unique<KoEventTracker>(device.Host(), KoEventChannelSenders{monetization, behavior, adSDK});
    KoEventBaseData common;
    common.platform = "Android";
    common.customer_user_id = "tycoon_android_1714566605123_abcdefgh";
    common.country_code = "DE";
    tracker->ConfigCommonData(common);
  }

  // Steps frames and the transport until done; loopback sockets are the point, so real time passes.
  bool Pump(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(20)) {
    // The limit is real time, not game time, so a condition that never holds fails the test
    // instead of hanging it. The condition is checked before the first frame and may itself send
    // requests to the server.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) {
        return false;
      }
      engine::Application::StepFrame();
      manager.Client().Update();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // Game seconds of frames, with the transport advancing.
  void RunFor(double seconds) {
    // Measured on the engine's unscaled clock, which runs faster than real time here; 30 game
    // seconds fit well within Pump's 20 real ones.
    const double until = engine::Time::unscaledTime() + seconds;
    Pump([until] { return engine::Time::unscaledTime() >= until; });
  }

  // One request to the server's own routes, answered before it returns; the reply text, or none.
  std::optional<std::string> Ask(const std::string& method, const std::string& path, const std::string& body = "") {
    return Exchange(probe, method, server.Domain() + path, body);
  }
  // The batches the server decrypted on a route.
  Json Received(const std::string& route) {
    const auto reply = Ask("GET", "/dev/analytics/" + route);
    Json body;
    // A missing or unreadable reply is reported as a test failure and then yields an empty array,
    // so ReceivedCount gives 0 and a polling test can go on.
    EXPECT_TRUE(reply && engine::json::Parse(*reply, body));
    return body.is_object() ? body["batches"] : Json::array();
  }
  std::size_t ReceivedCount(const std::string& route) { return Received(route).size(); }
  void FailNext(int count) {
    // FailNext(2) posts {"count":2}, which makes the server refuse the next two batches. An ASSERT
    // here returns from this helper alone, not from the calling test.
    ASSERT_TRUE(Ask("POST", "/dev/analytics/fail", "{\"count\":" + std::to_string(count) + "}"));
  }

  // Declaration order matters: the server's initializer reads the database path, and members are
  // destroyed in reverse, so the tracker and senders go before the manager they were created from.
  std::filesystem::path database;
  FakeDevice device;
  tests::DevServerProcess server;
  KoEventNetworkManager manager;
  // Apart from the manager's client, so waiting for an answer in Ask does not advance the event
  // traffic under test.
  engine::HttpClient probe;
  std::shared_ptr<WatchingSender> monetization, behavior, adSDK;
  std::unique_ptr<KoEventTracker> tracker;
};

// One event per channel: the ad event ends up on in-app-liquidate, the try-play on in-app-ad and
// the behaviour event on in-app-behavior.
TEST_F(AnalyticsRoutesTest, BatchOnEachChannelDecryptsBackToTheSameJson) {
  ASSERT_GT(server.Port(), 0);
  tracker->SetAdInternalEventEnable(true);
  tracker->ConfigADSDKEventsSendingInterval(1);
  tracker->ConfigBehaviorEventsSendingInterval(1);
  tracker->TrackAdEvent(KoMonetizationEventEnum::video_imp, KoEventAdPlatformEnum::admob, "global", "unit-1",
                        "DoubleCash");
  tracker->TrackTryPlay(KoAdFormatNameEnum::video, "DoubleCash", "ok");
  KoBehaviorEventModel behaviorEvent;
  behaviorEvent.event_name = "tutorial_step";
  tracker->TrackBehaviorEvent(behaviorEvent, std::nullopt);
  ASSERT_TRUE(Pump([&] {
    return ReceivedCount("in-app-liquidate") == 1 && ReceivedCount("in-app-ad") == 1 &&
           ReceivedCount("in-app-behavior") == 1;
  }));
  EXPECT_EQ(Received("in-app-liquidate")[0], ParseJson(monetization->sent.at(0)));
  EXPECT_EQ(Received("in-app-ad")[0], ParseJson(adSDK->sent.at(0)));
  // The behaviour channel arrives without the event's empty fields.
  const Json behaviorBatch = Received("in-app-behavior")[0];
  // The wrapper sits in front of the channel sender and so saw the text before stripping; the same
  // stripping is applied to it here to make the two comparable.
  EXPECT_EQ(behaviorBatch, ParseJson(KoEventChannelSender::StripEmptyEventFields(behavior->sent.at(0))));
  // The time differs from run to run, so it is copied from the batch itself. What this pins down
  // is the exact set of fields left, with local id 1 for the first behaviour event.
  EXPECT_EQ(behaviorBatch["events"][0],
            (Json{{"event_name", "tutorial_step"}, {"time", behaviorBatch["events"][0]["time"]},
                  {"custom_local_event_id", 1}}));
  EXPECT_EQ(behaviorBatch["user_group"], "");  // the head is sent whole
}

TEST_F(AnalyticsRoutesTest, ServerErrorsRequeueTheBatchAndTheRetriesBackOff) {
  ASSERT_GT(server.Port(), 0);
  RunFor(1.5);  // past the first send pass
  // Set before the event is tracked, so that its very first send already meets a failure.
  FailNext(2);
  tracker->TrackAdEvent(KoMonetizationEventEnum::video_imp, KoEventAdPlatformEnum::unity, "global", "u", "FreeBonus");
  ASSERT_TRUE(Pump([&] { return tracker->RetryController().FailureCount() == 1; }));
  EXPECT_EQ(tracker->RetryController().CurrentRetryInterval(), 15.0f);
  // The failed batch's event is back in the queue, ready for the next pass.
  EXPECT_EQ(tracker->MonetizationHandler().SenderController().QueuedEvents().size(), 1u);
  // The next pass (30 s after activation) fails again: the wait grows to 30 s.
  ASSERT_TRUE(Pump([&] { return tracker->RetryController().FailureCount() == 2; }));
  EXPECT_EQ(tracker->RetryController().CurrentRetryInterval(), 30.0f);
  EXPECT_EQ(ReceivedCount("in-app-liquidate"), 0u);
  // The pass after that, 31 s later, is outside the wait and gets through.
  ASSERT_TRUE(Pump([&] { return tracker->RetryController().FailureCount() == 0; }));
  ASSERT_EQ(ReceivedCount("in-app-liquidate"), 1u);
  EXPECT_TRUE(tracker->MonetizationHandler().SenderController().QueuedEvents().empty());
  const Json events = Received("in-app-liquidate")[0]["events"];
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["ad_platform"], "unity");
  // Two refused attempts and the one that got through; the server kept just the last.
  EXPECT_EQ(monetization->sent.size(), 3u);
}

TEST_F(AnalyticsRoutesTest, PauseWhileTheServerIsDownSavesTheQueueAndTheNextStartSendsIt) {
  ASSERT_GT(server.Port(), 0);
  tracker->ConfigMonetizationEventsSendingInterval(2);
  // The tracker keeps sending to the old address, where nothing listens now, so its sends fail at
  // the connection.
  server.Stop();
  tracker->TrackAdEvent(KoMonetizationEventEnum::video_imp, KoEventAdPlatformEnum::admob, "global", "a", "DoubleCash");
  tracker->TrackAdEvent(KoMonetizationEventEnum::video_imp, KoEventAdPlatformEnum::admob, "global", "b", "FreeBonus");
  ASSERT_TRUE(Pump([&] { return tracker->RetryController().FailureCount() == 1; }));
  // Pausing writes the queue out at once: the store is checked on the next line without another
  // frame.
  engine::Application::SetPaused(true);
  ASSERT_TRUE(device.store->Has(MonetizationKey));
  EXPECT_EQ(ParseJson(device.store->GetString(MonetizationKey))["events"].size(), 2u);

  // Restart comes before Launch, which takes the new port from the server; the other way round the
  // tracker would aim at port 0.
  server.Restart();
  ASSERT_GT(server.Port(), 0);
  Launch();
  ASSERT_TRUE(Pump([&] { return ReceivedCount("in-app-liquidate") == 1; }));
  const Json events = Received("in-app-liquidate")[0]["events"];
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0]["placement_id"], "a");
  EXPECT_EQ(events[1]["placement_id"], "b");
  // The server has the batch before the game has handled the reply, so the removal of the saved
  // copy is waited for rather than checked at once.
  ASSERT_TRUE(Pump([&] { return !device.store->Has(MonetizationKey); }));
}

// With a limit of 3, posting batches n = 0 to 4 must push out 0 and 1 and leave 2, 3 and 4, oldest
// first. No tracker is involved; the batches are encrypted by hand.
TEST(AnalyticsRoutes, EachChannelKeepsOnlyItsLatestBatches) {
  TempFolder folder;
  // The empty first patch leaves the remote configuration as it is; the second sets the limit in
  // the server's own.
  const std::string config =
      tests::WriteDevServerConfig(folder.path(), Json::object(), {{"AnalyticsBatchesPerChannel", 3}});
  tests::DevServerProcess server((folder / "db.sqlite").string(), config, {"--test-controls"});
  ASSERT_GT(server.Port(), 0);
  engine::HttpClient client;
  for (int i = 0; i < 5; ++i) {
    const std::string batch = engine::json::Dump(Json{{"events", Json::array()}, {"n", i}});
    const std::string sealed = engine::Aes::EncryptToBase64(batch, game::AppConfig::Model().KoEventKey).value;
    ASSERT_TRUE(Exchange(client, "POST", server.Domain() + "/v2/in-app-ad", engine::json::Dump(Json{{"data", sealed}})));
  }
  // Exchange returns none for a status other than 200, so this expects the 600 KiB body to be
  // refused.
  ASSERT_TRUE(Exchange(client, "POST", server.Domain() + "/v2/in-app-behavior",
                       engine::json::Dump(Json{{"data", std::string(600 * 1024, 'A')}})) == std::nullopt);
  const auto reply = Exchange(client, "GET", server.Domain() + "/dev/analytics/in-app-ad");
  ASSERT_TRUE(reply);
  Json kept;
  ASSERT_TRUE(engine::json::Parse(*reply, kept));
  std::vector<int> numbers;
  for (const auto& batch : kept["batches"]) {
    numbers.push_back(batch["n"].get<int>());
  }
  EXPECT_EQ(numbers, (std::vector<int>{2, 3, 4}));
}

}  // namespace
