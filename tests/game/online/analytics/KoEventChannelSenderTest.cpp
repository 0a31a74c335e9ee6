/*
 * Sends event batches through the channel senders to a loopback server and decrypts what arrived,
 * to check route, content and the success flag given to the handler. The key and the host are
 * static settings that have to be in place before a send. Client and server both run on the test's
 * thread, so a request moves only while the Send helper polls them.
 */
#include "game/online/analytics/KoEventChannelSender.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/json/JsonRecord.h"
#include "game/online/analytics/KoEventNetworkManager.h"
#include "game/online/analytics/SimpleEncryption.h"
#include "tests/engine/net/LoopbackServer.h"

namespace game::KoEventSystem {
namespace {

using namespace std::chrono_literals;

class KoEventChannelSenderTest : public ::testing::Test {
 protected:
  KoEventChannelSenderTest() {
    // Set again for each test, so a test that changes the key does not affect the next one.
    SimpleEncryption::SetKey("Ab3dEf6hIj9kLm2n");
    KoEventApiOperation::ConfigHost("http://127.0.0.1:" + std::to_string(server.Port()));
    server.SetReply(200, "OK", R"({"status":0,"msg":"ok"})");
  }

  // Sends one batch and pumps the loopback until it is answered.
  std::optional<bool> Send(KoEventChannelSender& sender, const std::string& json) {
    std::optional<bool> result;
    sender.SendEventsData(json, [&](bool success) { result = success; });
    // After five seconds the result is still empty, which equals neither true nor false, so a lost
    // answer fails either expectation.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!result && std::chrono::steady_clock::now() < deadline) {
      server.Poll();
      manager.Client().Update();
      std::this_thread::sleep_for(1ms);
    }
    return result;
  }

  // The batch as the endpoint reads it back.
  std::string Received(std::size_t index) const {
    engine::json::Json body;
    EXPECT_TRUE(engine::json::Parse(server.Requests().at(index).body, body));
    // The body is an object with the single field data, which holds the encrypted batch. Text that
    // cannot be decrypted becomes an empty string and then fails the comparison with the batch.
    EXPECT_EQ(body.size(), 1u);
    return SimpleEncryption::DecryptString(body["data"].get<std::string>()).value_or("");
  }

  tests::LoopbackServer server;
  KoEventNetworkManager manager;
};

TEST_F(KoEventChannelSenderTest, EachChannelPostsItsEncryptedBatchToItsRoute) {
  const std::string batch = R"({"platform":"android","events":[{"event_name":"launch","price":0.0}]})";
  KoEventChannelSenders senders = KoEventChannelSender::CreateAll(manager);
  // CreateAll hands out the senders by their interface, while Send takes the concrete class, hence
  // the cast.
  EXPECT_EQ(Send(static_cast<KoEventChannelSender&>(*senders.monetization), batch), true);
  EXPECT_EQ(Send(static_cast<KoEventChannelSender&>(*senders.adSDK), batch), true);
  ASSERT_EQ(server.Requests().size(), 2u);
  EXPECT_EQ(server.Requests()[0].target, "/v2/in-app-liquidate");
  EXPECT_EQ(server.Requests()[1].target, "/v2/in-app-ad");
  // The batch arrives unchanged, including its price of 0.0: these two channels do not drop empty
  // fields.
  EXPECT_EQ(Received(0), batch);
  EXPECT_EQ(Received(1), batch);
}

TEST_F(KoEventChannelSenderTest, BehaviorChannelDropsEmptyEventFields) {
  // The last argument turns on the dropping of empty event fields.
  KoEventChannelSender sender(manager, KoEventApiOperation::Behavior(), true);
  // The event mixes both kinds: the empty text, 0, false, 0.0 and null are dropped, while 3, true
  // and 1.5 stay. The head has an empty user_id to show that it is left alone.
  const std::string batch =
      R"({"user_id":"","events":[{"event_name":"tap","time":"","custom_local_event_id":3,)"
      R"("milisecs_in_session":0,"flag":false,"on":true,"ratio":0.0,"price":1.5,"none":null}]})";
  EXPECT_EQ(Send(sender, batch), true);
  EXPECT_EQ(server.Requests().at(0).target, "/v2/in-app-behavior");
  // Only the events lose empty fields; the head is sent whole.
  EXPECT_EQ(Received(0), R"({"user_id":"","events":[{"event_name":"tap","custom_local_event_id":3,"on":true,"price":1.5}]})");
}

TEST_F(KoEventChannelSenderTest, FailedPostReportsFailure) {
  server.SetReply(500, "Internal Server Error", "");
  KoEventChannelSender sender(manager, KoEventApiOperation::Monetization(), false);
  EXPECT_EQ(Send(sender, R"({"events":[]})"), false);
}

TEST_F(KoEventChannelSenderTest, EmptyBatchIsSentWithoutARequest) {
  KoEventChannelSender sender(manager, KoEventApiOperation::Monetization(), false);
  std::optional<bool> result;
  sender.SendEventsData("", [&](bool success) { result = success; });
  // The handler has already run when SendEventsData returns, since nothing is pumped here.
  EXPECT_EQ(result, true);
  EXPECT_EQ(manager.Client().InFlightCount(), 0u);
}

TEST_F(KoEventChannelSenderTest, MissingKeyFailsTheSendSoTheEventsStayQueued) {
  SimpleEncryption::SetKey("");
  KoEventChannelSender sender(manager, KoEventApiOperation::Monetization(), false);
  std::optional<bool> result;
  sender.SendEventsData(R"({"events":[]})", [&](bool success) { result = success; });
  EXPECT_EQ(result, false);
}

TEST(KoEventApiOperation, UriIsTheHostTheVersionAndTheRoute) {
  KoEventApiOperation::ConfigHost("https://ko.example.test");
  // The operation is asked for after ConfigHost, so its address starts with the host just set.
  EXPECT_EQ(KoEventApiOperation::Monetization().Uri(), "https://ko.example.test/v2/in-app-liquidate");
  EXPECT_EQ(KoEventApiOperation::AdSDK().Uri(), "https://ko.example.test/v2/in-app-ad");
}

}  // namespace
}  // namespace game::KoEventSystem
