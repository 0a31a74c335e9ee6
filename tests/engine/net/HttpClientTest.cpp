/*
 * Runs HttpClient against real sockets on the loopback address. A test sends requests, then pumps
 * until their completions have run: polling the server lets it read and answer, and updating the
 * client delivers the results. MakeRequest copies each result into an Outcome for the checks that
 * follow. The tests cover replies, time-outs, the limit per host, aborts, the limit on reply size,
 * and when and on which thread completions run.
 */
#include "engine/net/HttpClient.h"

#include "engine/app/Application.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/engine/net/FullBacklogListener.h"
#include "tests/engine/net/LoopbackServer.h"

namespace {

using namespace std::chrono_literals;
using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpRequestState;

// Loopback sockets are the point here, so these tests pump real time.
bool PumpUntil(HttpClient& client, tests::LoopbackServer* server, const std::function<bool()>& done,
               std::chrono::milliseconds limit = 5s) {
  // The deadline turns a transfer that hangs into a failed assertion instead of an endless loop.
  // The condition is tested before the clock, so one that already holds succeeds without any
  // pumping.
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) {
      return false;
    }
    // Null in tests where no LoopbackServer is to answer.
    if (server) {
      server->Poll();
    }
    client.Update();
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

// What the completion saw, kept for checks after the request is done. Status stays 0 and the texts
// stay empty when no response came.
struct Outcome {
  bool completed = false;
  HttpRequestState state = HttpRequestState::Initial;
  int status = 0;
  std::string reason;
  std::string text;
  std::string error;
};

// The callback holds the outcome by reference, so the outcome must still exist when the completion
// runs.
std::shared_ptr<HttpRequest> MakeRequest(const std::string& method, const std::string& url, Outcome& outcome) {
  return std::make_shared<HttpRequest>(method, url, [&outcome](const HttpRequest& request) {
    outcome.completed = true;
    outcome.state = request.State();
    outcome.error = request.ErrorMessage();
    // A request that failed, timed out or was aborted may have no response, so it is tested before
    // it is read.
    if (request.Response()) {
      outcome.status = request.Response()->statusCode;
      outcome.reason = request.Response()->statusMessage;
      outcome.text = request.Response()->text;
    }
  });
}

TEST(HttpClient, PostSendsMethodBodyAndHeadersInOrder) {
  tests::LoopbackServer server;
  server.SetReply(200, "OK", "{\"ok\":true}");
  HttpClient client;
  Outcome outcome;
  auto request = MakeRequest("POST", server.Url("/user/u1?accesskey=abc"), outcome);
  request->SetBody("{\"name\":\"Zoë\"}");
  request->SetHeader("Content-Type", "application/json");
  request->SetHeader("Client-Name", "first");
  // Setting a header again replaces its value, so only "tycoon" goes out.
  request->SetHeader("Client-Name", "tycoon");
  client.Send(request);
  ASSERT_TRUE(PumpUntil(client, &server, [&] { return outcome.completed; }));

  EXPECT_EQ(outcome.state, HttpRequestState::Finished);
  EXPECT_EQ(outcome.status, 200);
  EXPECT_EQ(outcome.reason, "OK");
  EXPECT_EQ(outcome.text, "{\"ok\":true}");
  ASSERT_EQ(server.Requests().size(), 1u);
  const auto& received = server.Requests()[0];
  EXPECT_EQ(received.method, "POST");
  EXPECT_EQ(received.target, "/user/u1?accesskey=abc");
  EXPECT_EQ(received.body, "{\"name\":\"Zoë\"}");
  // The server's map holds header names in lower case, whatever case they were sent in.
  EXPECT_EQ(received.headers.at("content-type"), "application/json");
  EXPECT_EQ(received.headers.at("client-name"), "tycoon");
  // With an Expect header a client may hold back the body until the server agrees, which would
  // delay each post.
  EXPECT_EQ(received.headers.count("expect"), 0u);
}

TEST(HttpClient, FailureStatusIsFinishedWithReasonPhraseAndText) {
  struct Case {
    int status;
    std::string reason;
  };
  // A failure status is still a complete HTTP exchange, so the state is Finished and callers must
  // look at the status themselves. The phrase for 418 is made up, so it can only have come from
  // the server's status line, not from a table of known codes.
  for (const Case& c : {Case{404, "Not Found"}, Case{500, "Internal Server Error"}, Case{403, "Forbidden"},
                        Case{418, "I Am A Custom Phrase"}}) {
    tests::LoopbackServer server;
    server.SetReply(c.status, c.reason, "x");
    HttpClient client;
    Outcome outcome;
    client.Send(MakeRequest("GET", server.Url("/a"), outcome));
    ASSERT_TRUE(PumpUntil(client, &server, [&] { return outcome.completed; }));
    EXPECT_EQ(outcome.state, HttpRequestState::Finished);
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(outcome.reason, c.reason);
    EXPECT_EQ(outcome.text, "x");
  }
}

TEST(HttpClient, RefusedConnectionIsAnErrorWithMessage) {
  int port = 0;
  {
    tests::LoopbackServer closed;  // bound and released, so nothing listens there
    port = closed.Port();
  }
  HttpClient client;
  Outcome outcome;
  client.Send(MakeRequest("GET", "http://127.0.0.1:" + std::to_string(port) + "/", outcome));
  ASSERT_TRUE(PumpUntil(client, nullptr, [&] { return outcome.completed; }));
  EXPECT_EQ(outcome.state, HttpRequestState::Error);
  EXPECT_FALSE(outcome.error.empty());
  // Nothing was received, so the status is still the 0 it began with.
  EXPECT_EQ(outcome.status, 0);
}

TEST(HttpClient, SilentServerGivesProcessingTimeOut) {
  tests::LoopbackServer server;
  server.SetHolding(true);
  // The settings are the requests at once per host, the time for processing and the time for
  // connecting. With 300 ms against 2000 ms, the state shows which of the two limits was hit.
  HttpClient client({3, 300ms, 2000ms});
  Outcome outcome;
  client.Send(MakeRequest("GET", server.Url("/"), outcome));
  ASSERT_TRUE(PumpUntil(client, &server, [&] { return outcome.completed; }));
  EXPECT_EQ(outcome.state, HttpRequestState::TimedOut);
  EXPECT_EQ(outcome.status, 0);
}

TEST(HttpClient, SilenceOnAReusedConnectionIsStillAProcessingTimeOut) {
  tests::LoopbackServer server;
  // Keeps the connection open after the first reply so that the second request can use it. That
  // request then has no connect of its own, and its time-out must still not be reported as one of
  // connecting.
  server.SetKeepAlive(true);
  HttpClient client({3, 300ms, 2000ms});
  Outcome first;
  client.Send(MakeRequest("GET", server.Url("/1"), first));
  ASSERT_TRUE(PumpUntil(client, &server, [&] { return first.completed; }));
  ASSERT_EQ(first.state, HttpRequestState::Finished);
  server.SetHolding(true);
  Outcome second;
  client.Send(MakeRequest("GET", server.Url("/2"), second));
  ASSERT_TRUE(PumpUntil(client, &server, [&] { return second.completed; }));
  // The second request did reach the server, so the silence came after it was sent.
  EXPECT_EQ(server.Requests().size(), 2u);
  EXPECT_EQ(second.state, HttpRequestState::TimedOut);
}

TEST(HttpClient, OnlyHttpUrlsAreFetched) {
  HttpClient client;
  Outcome outcome;
  // A path that usually exists on Linux, so a client that passed other schemes on could return its
  // text.
  client.Send(MakeRequest("GET", "file:///etc/hostname", outcome));
  ASSERT_TRUE(PumpUntil(client, nullptr, [&] { return outcome.completed; }));
  EXPECT_EQ(outcome.state, HttpRequestState::Error);
  EXPECT_TRUE(outcome.text.empty());
}

TEST(HttpClient, UnansweredConnectGivesConnectionTimeOut) {
  tests::FullBacklogListener listener;
  // The times are the other way round from the silent server's: 300 ms to connect and 2000 ms to
  // process. The listener neither refuses nor completes the connect, so the shorter limit ends it.
  HttpClient client({3, 2000ms, 300ms});
  Outcome outcome;
  client.Send(MakeRequest("GET", listener.Url("/"), outcome));
  ASSERT_TRUE(PumpUntil(client, nullptr, [&] { return outcome.completed; }));
  EXPECT_EQ(outcome.state, HttpRequestState::ConnectionTimedOut);
  EXPECT_EQ(outcome.status, 0);
}

TEST(HttpClient, PerHostLimitQueuesTheRestInOrder) {
  tests::LoopbackServer server;
  server.SetHolding(true);
  // Two at once, with time-outs long enough that none strikes while the server holds its replies.
  HttpClient client({2, 5000ms, 5000ms});
  std::vector<Outcome> outcomes(5);
  std::vector<std::string> order;
  for (int i = 0; i < 5; ++i) {
    // The index is captured by value because the loop variable is gone when the completion runs.
    auto request = std::make_shared<HttpRequest>("GET", server.Url(std::string("/").append(std::to_string(i))),
                                                 [&order, &outcomes, i](const HttpRequest&) {
                                                   outcomes[i].completed = true;
                                                   order.push_back(std::to_string(i));
                                                 });
    client.Send(request);
  }
  ASSERT_TRUE(PumpUntil(client, &server, [&] { return server.Requests().size() == 2; }));
  // Give the waiting requests a chance to break the limit.
  PumpUntil(client, &server, [] { return false; }, 100ms);
  EXPECT_EQ(server.Requests().size(), 2u);
  // Waiting requests count as in flight too: two at the server and three in the queue.
  EXPECT_EQ(client.InFlightCount(), 5u);

  // Each reply now frees a place for the next request in the queue.
  server.SetHolding(false);
  ASSERT_TRUE(PumpUntil(client, &server, [&] { return order.size() == 5; }));
  std::vector<std::string> targets;
  for (const auto& received : server.Requests()) {
    targets.push_back(received.target);
  }
  // The order compared is that of arrival at the server. Completions are only counted, as two
  // requests run side by side and either may end first.
  EXPECT_EQ(targets, (std::vector<std::string>{"/0", "/1", "/2", "/3", "/4"}));
  EXPECT_EQ(client.InFlightCount(), 0u);
}

TEST(HttpClient, OtherHostsDoNotShareTheLimit) {
  tests::LoopbackServer first;
  tests::LoopbackServer second;
  first.SetHolding(true);
  // One request per host: if the limit were shared, the second request would wait behind the
  // first, which is never answered. The servers differ in their port, so the port is part of what
  // makes a host.
  HttpClient client({1, 5000ms, 5000ms});
  Outcome a;
  Outcome b;
  client.Send(MakeRequest("GET", first.Url("/"), a));
  client.Send(MakeRequest("GET", second.Url("/"), b));
  // The pump polls one server only, so the condition polls the other.
  ASSERT_TRUE(PumpUntil(client, &second, [&] {
    first.Poll();
    return b.completed;
  }));
  EXPECT_EQ(b.state, HttpRequestState::Finished);
  EXPECT_FALSE(a.completed);
}

TEST(HttpClient, AbortReportsAbortedAtNextUpdate) {
  tests::LoopbackServer server;
  server.SetHolding(true);
  // A limit of one keeps the second request in the queue, so the aborts below meet one active and
  // one waiting request.
  HttpClient client({1, 5000ms, 5000ms});
  Outcome active;
  Outcome queued;
  auto first = MakeRequest("GET", server.Url("/1"), active);
  auto second = MakeRequest("GET", server.Url("/2"), queued);
  client.Send(first);
  client.Send(second);
  // Makes sure that the first request is under way before it is aborted.
  ASSERT_TRUE(PumpUntil(client, &server, [&] { return server.Requests().size() == 1; }));
  client.Abort(first);
  client.Abort(second);
  EXPECT_FALSE(active.completed);  // completions only come from Update
  // One update is enough to report both aborts and to empty the client.
  client.Update();
  EXPECT_EQ(active.state, HttpRequestState::Aborted);
  EXPECT_EQ(queued.state, HttpRequestState::Aborted);
  EXPECT_EQ(client.InFlightCount(), 0u);
}

TEST(HttpClient, CompletionMaySendTheNextRequest) {
  tests::LoopbackServer server;
  server.SetReply(200, "OK", "done");
  HttpClient client;
  Outcome second;
  bool firstDone = false;
  // This completion runs inside Update and calls Send on the same client, so Update must cope with
  // new requests arriving while it hands out results.
  client.Send(std::make_shared<HttpRequest>("GET", server.Url("/1"), [&](const HttpRequest&) {
    firstDone = true;
    client.Send(MakeRequest("GET", server.Url("/2"), second));
  }));
  ASSERT_TRUE(PumpUntil(client, &server, [&] { return second.completed; }));
  EXPECT_TRUE(firstDone);
  EXPECT_EQ(second.text, "done");
}

TEST(HttpClient, UpdateAllAdvancesEveryLiveClient) {
  tests::LoopbackServer server;
  server.SetReply(200, "OK", "");
  HttpClient one;
  HttpClient two;
  Outcome a;
  Outcome b;
  one.Send(MakeRequest("GET", server.Url("/a"), a));
  two.Send(MakeRequest("GET", server.Url("/b"), b));
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  while (!(a.completed && b.completed) && std::chrono::steady_clock::now() < deadline) {
    server.Poll();
    // A static call that names no client, so both must be found by the class itself.
    HttpClient::UpdateAll();
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_TRUE(a.completed);
  EXPECT_TRUE(b.completed);
}

TEST(HttpClient, FrameLoopAdvancesEveryClient) {
  tests::LoopbackServer server;
  server.SetReply(200, "OK", "framed");
  HttpClient client;
  Outcome outcome;
  client.Send(MakeRequest("GET", server.Url("/"), outcome));
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  while (!outcome.completed && std::chrono::steady_clock::now() < deadline) {
    server.Poll();
    // Neither Update nor UpdateAll is called here; the reply can only be delivered by the frame
    // itself.
    engine::Application::StepFrame();
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_EQ(outcome.text, "framed");
}

TEST(HttpClient, ReplyOverTheLimitIsAnErrorAndNothingOfItIsKept) {
  constexpr std::size_t Limit = 64 * 1024;
  struct Case {
    bool announced;
    std::size_t size;
    HttpRequestState state;
  };
  // A reply of exactly the limit passes and one byte more fails. Without an announced length, the
  // excess can only be noticed as the body arrives, so that case sends four times the limit.
  for (const Case& c : {Case{true, Limit, HttpRequestState::Finished}, Case{true, Limit + 1, HttpRequestState::Error},
                        Case{false, Limit, HttpRequestState::Finished}, Case{false, 4 * Limit, HttpRequestState::Error}}) {
    SCOPED_TRACE(std::to_string(c.size) + (c.announced ? " bytes announced" : " bytes unannounced"));
    tests::LoopbackServer server;
    server.SetAnnounceLength(c.announced);
    server.SetReply(200, "OK", std::string(c.size, 'x'));
    engine::HttpClientSettings settings;
    settings.maxReplyBytes = Limit;
    HttpClient client(settings);
    Outcome outcome;
    client.Send(MakeRequest("GET", server.Url("/big"), outcome));
    ASSERT_TRUE(PumpUntil(client, &server, [&] { return outcome.completed; }));
    EXPECT_EQ(outcome.state, c.state);
    if (c.state == HttpRequestState::Error) {
      EXPECT_EQ(outcome.error, "the reply is larger than 65536 bytes");
      // Part of the body may have arrived before the limit was passed, and none of it may reach
      // the caller.
      EXPECT_TRUE(outcome.text.empty());
    } else {
      EXPECT_EQ(outcome.text.size(), c.size);
    }
  }
}

TEST(HttpClient, TransfersMoveBetweenUpdatesAndCompleteOnTheUpdatingThread) {
  tests::LoopbackServer server;
  server.SetReply(200, "OK", "moved");
  HttpClient client;
  Outcome outcome;
  std::thread::id completedOn;
  // Written out instead of using MakeRequest because it also notes the thread that it runs on.
  client.Send(std::make_shared<HttpRequest>("GET", server.Url("/"), [&](const HttpRequest& request) {
    completedOn = std::this_thread::get_id();
    outcome.completed = true;
    outcome.text = request.Response() ? request.Response()->text : "";
  }));
  // No Update here: the server alone is pumped until it has answered.
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  // The server has answered once it has seen the request and has no connection open any more. This
  // counts on it closing after its reply, so keep-alive stays off here.
  while ((server.Requests().empty() || server.OpenConnections() > 0) && std::chrono::steady_clock::now() < deadline) {
    server.Poll();
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_EQ(server.Requests().size(), 1u);
  // Waits for the transfer to end but runs no callback; the check after it depends on that.
  ASSERT_TRUE(client.WaitForCompletion(5s));
  EXPECT_FALSE(outcome.completed) << "completions wait for Update";
  client.Update();
  EXPECT_TRUE(outcome.completed);
  EXPECT_EQ(outcome.text, "moved");
  // The transfer moved on without any call from this thread, yet its completion ran here, so a
  // callback can use this thread's data without a lock.
  EXPECT_EQ(completedOn, std::this_thread::get_id());
}

TEST(HttpClient, AbortOfARequestThatEndedBeforeTheUpdateReportsOnlyTheAbort) {
  tests::LoopbackServer server;
  server.SetReply(200, "OK", "late");
  HttpClient client;
  int completions = 0;
  HttpRequestState state = HttpRequestState::Initial;
  auto request = std::make_shared<HttpRequest>("GET", server.Url("/"), [&](const HttpRequest& finished) {
    ++completions;
    state = finished.State();
  });
  client.Send(request);
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  while (server.Requests().empty() && std::chrono::steady_clock::now() < deadline) {
    server.Poll();
    std::this_thread::sleep_for(1ms);
  }
  // The transfer has now ended with a good reply, which waits in the client for the next update.
  ASSERT_TRUE(client.WaitForCompletion(5s));
  // The abort must take the place of the waiting result, not come in addition to it.
  client.Abort(request);
  client.Update();
  // A second update would deliver the reply if it had been kept, and the count would then be 2.
  client.Update();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(state, HttpRequestState::Aborted);
  EXPECT_EQ(client.InFlightCount(), 0u);
}

}  // namespace
