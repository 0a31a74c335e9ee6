/*
 * Checks how the network manager turns the end of each HTTP request into exactly the state, code
 * and text that callers see. Requests are started with Get or Post, which return a tag at once;
 * the outcome arrives through a callback while PumpUntil runs, with the loopback server polled in
 * the same loop where it has to answer. A fresh setup per test or case gives a new manager, so
 * tags and in-flight counts start over. The last test also captures the log to see what is kept
 * out of it.
 */
#include "game/online/backend/NetworkManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/engine/net/FullBacklogListener.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/game/online/backend/BackendTestSetup.h"

namespace {

using game::ErrorState;
using game::NetworkError;
using game::NetworkManager;
using namespace std::chrono_literals;

// Holds whichever callback came. It has to outlive the request, because Keep and KeepError capture
// it by reference.
struct Result {
  std::optional<std::string> text;
  std::optional<NetworkError> error;
  bool Done() const { return text || error; }
};

NetworkManager::OnSuccess Keep(Result& result) {
  return [&result](const std::string& text) { result.text = text; };
}
NetworkManager::OnFail KeepError(Result& result) {
  return [&result](const NetworkError& error) { result.error = error; };
}

TEST(NetworkManager, TagsRiseByOneForPostAndGetAlike) {
  tests::BackendTestSetup setup;
  tests::LoopbackServer server;
  auto& manager = NetworkManager::Instance();
  // The tags are numbers as text from one counter shared by both methods. The server is never
  // polled, so a tag does not depend on any answer.
  EXPECT_EQ(manager.Get(server.Url("/a"), {}, {}), "1");
  EXPECT_EQ(manager.Post(server.Url("/b"), "{}", {}, {}), "2");
  EXPECT_EQ(manager.Get(server.Url("/c"), {}, {}), "3");
}

TEST(NetworkManager, FailureStatusGivesErrorWithReasonAndText) {
  struct Case {
    int status;
    const char* reason;
    const char* message;
  };
  // The message joins the status reason and the reply body with a colon: Not Found and x give Not
  // Found:x.
  for (const Case& c : {Case{404, "Not Found", "Not Found:x"}, Case{500, "Internal Server Error", "Internal Server Error:x"}}) {
    tests::BackendTestSetup setup;
    tests::LoopbackServer server;
    server.SetReply(c.status, c.reason, "x");
    Result result;
    NetworkManager::Instance().Get(server.Url("/missing"), Keep(result), KeepError(result));
    ASSERT_TRUE(tests::BackendTestSetup::PumpUntil([&] { return result.Done(); }, [&] { server.Poll(); }));
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->state, ErrorState::Error);
    EXPECT_EQ(result.error->code, c.status);
    EXPECT_EQ(result.error->message, c.message);
    EXPECT_EQ(result.error->ToString(), std::string("Req State:Error, Code:") + std::to_string(c.status) + ", msg:" + c.message);
  }
}

TEST(NetworkManager, SuccessAnd304GiveTheReplyText) {
  // 299 is the top of the success range, and 304 counts as success although it lies outside it. A
  // reply without a body still reaches the success callback, so only the presence of the text is
  // checked.
  for (int status : {200, 204, 299, 304}) {
    tests::BackendTestSetup setup;
    tests::LoopbackServer server;
    server.SetReply(status, "Fine", status == 200 ? "{\"a\":1}" : "");
    Result result;
    NetworkManager::Instance().Get(server.Url("/"), Keep(result), KeepError(result));
    ASSERT_TRUE(tests::BackendTestSetup::PumpUntil([&] { return result.Done(); }, [&] { server.Poll(); }));
    EXPECT_TRUE(result.text) << status;
  }
}

TEST(NetworkManager, TimeOutsAreToldApart) {
  tests::BackendTestSetup setup;
  // The short time limits keep the test to a fraction of a second.
  NetworkManager::Instance().Http().SetSettings({3, 300ms, 300ms});
  tests::LoopbackServer silent;
  silent.SetHolding(true);
  // The holding server accepts the connection but never replies, while this listener never lets a
  // connection complete. That separates the two kinds of time-out.
  tests::FullBacklogListener unreachable;
  Result processing;
  Result connecting;
  NetworkManager::Instance().Get(silent.Url("/"), Keep(processing), KeepError(processing));
  NetworkManager::Instance().Get(unreachable.Url("/"), Keep(connecting), KeepError(connecting));
  // Both requests wait side by side, so their limits overlap instead of adding up.
  ASSERT_TRUE(tests::BackendTestSetup::PumpUntil([&] { return processing.Done() && connecting.Done(); },
                                                 [&] { silent.Poll(); }));
  ASSERT_TRUE(processing.error);
  EXPECT_EQ(processing.error->state, ErrorState::TimedOut);
  // The code is 0 because no HTTP status ever arrived.
  EXPECT_EQ(processing.error->code, 0);
  EXPECT_EQ(processing.error->message, "Processing the request Timed Out!");
  ASSERT_TRUE(connecting.error);
  EXPECT_EQ(connecting.error->state, ErrorState::ConnectionTimedOut);
  EXPECT_EQ(connecting.error->code, 0);
  EXPECT_EQ(connecting.error->message, "Connection Timed Out!");
}

TEST(NetworkManager, RefusedConnectionAndAbortHaveTheirTexts) {
  tests::BackendTestSetup setup;
  int closedPort = 0;
  {
    // The inner scope closes the server again, which leaves a port number where nobody listens.
    // The port must be read before the scope ends.
    tests::LoopbackServer closed;
    closedPort = closed.Port();
  }
  tests::LoopbackServer holding;
  // Without an answer the second request stays open until it is aborted by its tag.
  holding.SetHolding(true);
  Result refused;
  Result aborted;
  auto& manager = NetworkManager::Instance();
  manager.Get("http://127.0.0.1:" + std::to_string(closedPort) + "/", Keep(refused), KeepError(refused));
  const std::string tag = manager.Get(holding.Url("/"), Keep(aborted), KeepError(aborted));
  manager.AbortRequest(tag);
  ASSERT_TRUE(tests::BackendTestSetup::PumpUntil([&] { return refused.Done() && aborted.Done(); }));
  ASSERT_TRUE(refused.error);
  EXPECT_EQ(refused.error->state, ErrorState::Error);
  // Only the start is compared; what follows describes the particular connection error.
  EXPECT_EQ(refused.error->message.rfind("Request Finished with Error! ", 0), 0u);
  ASSERT_TRUE(aborted.error);
  EXPECT_EQ(aborted.error->state, ErrorState::Aborted);
  EXPECT_EQ(aborted.error->message, "Request Aborted!");
  // Requests that ended in an error or an abort must also leave the manager's list.
  EXPECT_EQ(manager.InFlightCount(), 0u);
}

TEST(NetworkManager, SharedHeadersGoOnEveryRequestAndLogsHideSecrets) {
  tests::BackendTestSetup setup;
  tests::LoopbackServer server;
  server.SetReply(200, "OK", R"({"remote_config":{"video_config":{"sdk_config":{"admob":{"app_id":"APP-SECRET"}}}}})");
  std::vector<std::string> lines;
  engine::Log::SetFilter(engine::LogLevel::Debug);
  // The sink writes into a local vector, so it has to be removed before that vector goes away. The
  // filter is set to Debug so that the request lines reach it.
  engine::Log::SetSink([&lines](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  NetworkManager::Instance().ConfigHTTPHeader(NetworkManager::Headers{{"Client-Name", "tycoon-test"}});
  // An absent set of headers does not clear the one configured before, as the header check below
  // shows.
  NetworkManager::Instance().ConfigHTTPHeader(std::nullopt);  // ignored
  Result result;
  const std::string body =
      R"({"auth_token":"TOKEN-SECRET","purchase_token":"PT","name":"n","device_info":{"device_id":"DEVICE-0123456789"}})";
  NetworkManager::Instance().Post(server.Url("/user/u?accesskey=q"), body, Keep(result), KeepError(result));
  ASSERT_TRUE(tests::BackendTestSetup::PumpUntil([&] { return result.Done(); }, [&] { server.Poll(); }));
  engine::Log::SetSink(nullptr);
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests()[0].headers.at("client-name"), "tycoon-test");
  std::string all;
  for (const auto& line : lines) {
    all += line + "\n";
  }
  EXPECT_NE(all.find("Did Send Request with tag: "), std::string::npos);
  EXPECT_NE(all.find("\"name\":\"n\""), std::string::npos);
  // A device id is cut to its first four characters plus stars, so log lines can still be matched
  // to a device, while harmless members such as name stay readable.
  EXPECT_NE(all.find("\"device_id\":\"DEVI***\""), std::string::npos) << all;
  // The short purchase token is searched with its quotes, since two letters alone could turn up by
  // chance. Looking for accesskey shows that the query is left out of the logged URL.
  for (const char* secret : {"TOKEN-SECRET", "\"PT\"", "APP-SECRET", "accesskey", "0123456789"}) {
    EXPECT_EQ(all.find(secret), std::string::npos) << secret;
  }
}

}  // namespace
