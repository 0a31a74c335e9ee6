/*
 * Checks the handler list of engine::Event: call order, removal by token, and changes made while
 * the event is being raised. Handlers write into captured locals, which are then compared with the
 * expected calls.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Event, CallsHandlersInSubscriptionOrder) {
  engine::Event<int> event;
  std::vector<int> calls;
  event.Add([&](int v) { calls.push_back(v * 10 + 1); });
  event.Add([&](int v) { calls.push_back(v * 10 + 2); });
  event.Invoke(3);
  EXPECT_EQ(calls, (std::vector<int>{31, 32}));
}

TEST(Event, RemoveByTokenAndUnknownToken) {
  engine::Event<> event;
  int calls = 0;
  const auto token = event.Add([&] { ++calls; });
  EXPECT_TRUE(event.Remove(token));
  EXPECT_FALSE(event.Remove(token));
  // Zero names no handler, so a Token variable can start at 0 until Add returns the real one.
  EXPECT_FALSE(event.Remove(0));
  event.Invoke();
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(event.Empty());
}

TEST(Event, ChangesDuringRaiseTakeEffectSafely) {
  engine::Event<> event;
  std::vector<int> calls;
  engine::Event<>::Token second = 0;
  event.Add([&] {
    calls.push_back(1);
    event.Remove(second);                        // later handler is skipped this time
    event.Add([&] { calls.push_back(3); });      // first runs at the next raise
  });
  second = event.Add([&] { calls.push_back(2); });
  event.Invoke();
  EXPECT_EQ(calls, (std::vector<int>{1}));
  calls.clear();
  // The first handler adds yet another one here, but that one waits in turn, so 3 is recorded
  // once, not twice.
  event.Invoke();
  EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

TEST(Event, HandlerMayRemoveItself) {
  engine::Event<> event;
  int calls = 0;
  engine::Event<>::Token self = 0;
  self = event.Add([&] {
    ++calls;
    event.Remove(self);
  });
  event.Invoke();
  event.Invoke();
  EXPECT_EQ(calls, 1);
}

}  // namespace
