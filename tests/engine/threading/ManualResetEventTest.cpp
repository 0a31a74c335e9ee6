/*
 * Checks that an event stays set from Set until Reset, that a timed wait reports whether it was
 * set, and that one Set releases four waiting threads.
 */
#include "engine/threading/ManualResetEvent.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(ManualResetEvent, StaysSetUntilResetAndTimesOutWhenUnset) {
  ManualResetEvent event;
  EXPECT_FALSE(event.IsSet());
  EXPECT_FALSE(event.WaitFor(1ms));
  event.Set();
  EXPECT_TRUE(event.WaitFor(0ms));
  event.Wait();  // returns at once while set
  EXPECT_TRUE(event.IsSet());
  event.Reset();
  EXPECT_FALSE(event.WaitFor(1ms));
  EXPECT_TRUE(ManualResetEvent(true).IsSet());
}

TEST(ManualResetEvent, SetReleasesEveryWaitingThread) {
  ManualResetEvent event;
  std::atomic<int> released{0};
  std::vector<std::thread> waiters;
  for (int i = 0; i < 4; ++i) {
    waiters.emplace_back([&] {
      event.Wait();
      ++released;
    });
  }
  EXPECT_EQ(released.load(), 0);
  // A thread that reaches Wait only after this call still passes, because the event stays set, so
  // no handshake is needed first.
  event.Set();
  for (auto& waiter : waiters) {
    waiter.join();
  }
  EXPECT_EQ(released.load(), 4);
}

}  // namespace
}  // namespace engine
