/*
 * Checks that queued actions run one after another on a single worker thread, that an exception
 * ends only its own action, and that destroying the worker first finishes the queue. Results cross
 * threads through a mutex, an event or an atomic counter.
 */
#include "game/core/BasicBackgroundWorker.h"

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/threading/ManualResetEvent.h"
#include "game/core/GameFixture.h"

namespace game {
namespace {

using BasicBackgroundWorkerTest = testing::GameFixture;

TEST_F(BasicBackgroundWorkerTest, ActionsRunInOrderOnTheWorkerAndAFailureIsLoggedAndSkipped) {
  std::mutex mutex;
  std::vector<std::string> ran;
  std::vector<std::thread::id> threads;
  engine::ManualResetEvent done;
  auto note = [&](const char* what) {
    std::lock_guard lock(mutex);
    ran.emplace_back(what);
    threads.push_back(std::this_thread::get_id());
  };
  // Declared after everything the actions capture, so it is destroyed first and no queued action
  // outlives the mutex, the vectors or the event.
  BasicBackgroundWorker worker;
  worker.EnqueueWork([&] { note("first"); });
  worker.EnqueueWork([&] {
    note("second");
    throw std::runtime_error("disk full");
  });
  worker.EnqueueWork([&] {
    note("third");
    done.Set();
  });
  // The time limit turns a stuck worker into a failed test instead of a hang. The third action
  // sets the event, so by then the failure of the second has been handled.
  ASSERT_TRUE(done.WaitFor(std::chrono::seconds(10)));
  std::lock_guard lock(mutex);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "third"}));
  for (auto id : threads) {
    EXPECT_NE(id, std::this_thread::get_id());
    EXPECT_EQ(id, threads.front());
  }
  EXPECT_TRUE(Logged("[BasicBackgroundWorker] an action failed: disk full"));
}

TEST_F(BasicBackgroundWorkerTest, DestructionRunsWhatIsStillQueued) {
  std::atomic<int> ran{0};
  {
    BasicBackgroundWorker worker;
    engine::ManualResetEvent gate;
    // Holds the worker on its first action so that the five increments pile up behind it.
    worker.EnqueueWork([&] { gate.Wait(); });
    for (int i = 0; i < 5; ++i) {
      worker.EnqueueWork([&] { ++ran; });
    }
    gate.Set();
  }
  EXPECT_EQ(ran.load(), 5);
}

TEST_F(BasicBackgroundWorkerTest, ManyThreadsMayEnqueueAtOnce) {
  std::atomic<int> ran{0};
  {
    BasicBackgroundWorker worker;
    std::vector<std::thread> producers;
    for (int t = 0; t < 4; ++t) {
      producers.emplace_back([&] {
        for (int i = 0; i < 100; ++i) {
          worker.EnqueueWork([&] { ++ran; });
        }
      });
    }
    // The producers are joined before the worker leaves its scope, so all 4 * 100 = 400 actions
    // are queued when its destructor drains them.
    for (auto& producer : producers) {
      producer.join();
    }
  }
  EXPECT_EQ(ran.load(), 400);
}

}  // namespace
}  // namespace game
