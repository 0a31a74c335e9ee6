/*
 * Posts to a loopback server and checks what the manager sends and how it reports success, an HTTP
 * error and a refused connection. A post returns its id at once, and one of its two callbacks runs
 * later, while Pump polls the server and updates the client. The callbacks write into locals of
 * the test, so each test pumps until they have run.
 */
#include "game/online/analytics/KoEventNetworkManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "tests/engine/net/LoopbackServer.h"

namespace game::KoEventSystem {
namespace {

using namespace std::chrono_literals;

// Loopback sockets are the point here, so these tests pump real time.
bool Pump(KoEventNetworkManager& manager, tests::LoopbackServer& server, const std::function<bool()>& done) {
  // The condition is tested before the deadline, so a result that came in the last round still
  // counts. False means that five seconds passed without it.
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) {
      return false;
    }
    // Both ends run on this thread: the server has to be polled for the client to get an answer.
    server.Poll();
    manager.Client().Update();
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

// Done looks at whether a value is present, so an empty reply text also counts as an answer.
struct Result {
  std::optional<std::string> text;
  std::optional<NetworkError> error;
  bool Done() const { return text || error; }
};

TEST(KoEventNetworkManager, PostSendsJsonAndReportsTheReplyText) {
  tests::LoopbackServer server;
  server.SetReply(200, "OK", R"({"status":0,"msg":"ok"})");
  KoEventNetworkManager manager;
  Result result;
  const std::string id = manager.Post(
      server.Url("/v2/in-app-ad"), R"({"data":"x"})", [&](const std::string& text) { result.text = text; },
      [&](const NetworkError& error) { result.error = error; });
  // rfind with position 0 can match only at the start, so this checks that the id begins with the
  // prefix.
  EXPECT_EQ(id.rfind("postid_", 0), 0u);
  ASSERT_TRUE(Pump(manager, server, [&] { return result.Done(); }));
  EXPECT_EQ(result.text, R"({"status":0,"msg":"ok"})");
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests()[0].method, "POST");
  EXPECT_EQ(server.Requests()[0].target, "/v2/in-app-ad");
  EXPECT_EQ(server.Requests()[0].headers.at("content-type"), "application/json");
  EXPECT_EQ(server.Requests()[0].body, R"({"data":"x"})");
  // A finished post must leave the running list.
  EXPECT_EQ(manager.RunningCount(), 0u);
}

TEST(KoEventNetworkManager, ServerErrorCarriesStatusReasonAndText) {
  tests::LoopbackServer server;
  server.SetReply(500, "Internal Server Error", "boom");
  KoEventNetworkManager manager;
  Result result;
  manager.Post(server.Url("/v2/in-app-liquidate"), "{}", [&](const std::string& text) { result.text = text; },
               [&](const NetworkError& error) { result.error = error; });
  ASSERT_TRUE(Pump(manager, server, [&] { return result.Done(); }));
  ASSERT_TRUE(result.error);
  EXPECT_EQ(result.error->state, NetworkError::ErrorState::Error);
  EXPECT_EQ(result.error->code, 500);
  // The message joins the reason phrase and the body with a colon, and ToString puts the state and
  // the code in front of it.
  EXPECT_EQ(result.error->message, "Internal Server Error:boom");
  EXPECT_EQ(result.error->ToString(), "Req State:Error, Code:500, msg:Internal Server Error:boom");
}

TEST(KoEventNetworkManager, RefusedConnectionIsAnErrorWithoutCode) {
  int port = 0;
  {
    // This server exists only to obtain a port. Leaving the scope closes it, so the connection
    // below finds no listener.
    tests::LoopbackServer closed;
    port = closed.Port();
  }
  // Never contacted: Pump needs a server to poll.
  tests::LoopbackServer idle;
  KoEventNetworkManager manager;
  Result result;
  manager.Post("http://127.0.0.1:" + std::to_string(port) + "/v2/in-app-ad", "{}",
               [&](const std::string& text) { result.text = text; },
               [&](const NetworkError& error) { result.error = error; });
  ASSERT_TRUE(Pump(manager, idle, [&] { return result.Done(); }));
  ASSERT_TRUE(result.error);
  EXPECT_EQ(result.error->state, NetworkError::ErrorState::Error);
  // No HTTP reply arrived, so there is no status to report and the code stays 0, unlike the 500 of
  // a server error.
  EXPECT_EQ(result.error->code, 0);
  EXPECT_EQ(result.error->message.rfind("Request Finished with Error! ", 0), 0u);
}

// Ids come from a counter: two posts in the same millisecond both go out and both complete.
TEST(KoEventNetworkManager, PostsInTheSameMillisecondDoNotAbortEachOther) {
  tests::LoopbackServer server;
  server.SetReply(200, "OK", "{}");
  KoEventNetworkManager manager;
  int succeeded = 0;
  int failed = 0;
  const std::string first = manager.Post(server.Url("/a"), "{}", [&](const std::string&) { ++succeeded; },
                                         [&](const NetworkError&) { ++failed; });
  const std::string second = manager.Post(server.Url("/b"), "{}", [&](const std::string&) { ++succeeded; },
                                          [&](const NetworkError&) { ++failed; });
  EXPECT_NE(first, second);
  // Waits for the sum, so a failed post ends the wait too and shows up in the next check instead
  // of as a timeout.
  ASSERT_TRUE(Pump(manager, server, [&] { return succeeded + failed == 2; }));
  EXPECT_EQ(succeeded, 2);
}

}  // namespace
}  // namespace game::KoEventSystem
