/*
 * Drives the dispatcher from real threads and from inside its own actions, with StepFrame as the
 * point where queued actions run. The tests record what ran and on which thread, then check order,
 * nested enqueues and that nothing is lost under load. The recording state has no lock, which
 * holds only as long as the dispatcher runs actions on the thread that steps the frames.
 */
#include "game/ads/foundation/LumoAdsMainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/Application.h"
#include "tests/game/core/GameFixture.h"

namespace game::testing {
namespace {

class LumoAdsMainThreadDispatcherThreadTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // Touches the instance before a test starts a thread, so the first access never comes from a
    // worker.
    LumoAdsMainThreadDispatcher::Instance();
    mainThread = std::this_thread::get_id();
  }
  // The flag can only fall: one action on a foreign thread leaves it false for the rest of the
  // test, whatever runs later.
  void Note(const std::string& what) {
    ran.push_back(what);
    onMainThread = onMainThread && std::this_thread::get_id() == mainThread;
  }

  std::vector<std::string> ran;
  bool onMainThread = true;
  std::thread::id mainThread;
};

TEST_F(LumoAdsMainThreadDispatcherThreadTest, ActionsFromANetworkThreadRunInOrderInTheNextFrame) {
  std::thread network([this] {
    for (const char* name : {"first", "second", "third"}) {
      LumoAdsMainThreadDispatcher::Enqueue([this, name] { Note(name); });
    }
  });
  network.join();
  // The join has already ended all three enqueues, so an empty list shows that Enqueue only stores
  // the action and never runs it on the caller's thread.
  EXPECT_TRUE(ran.empty());
  engine::Application::StepFrame();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_TRUE(onMainThread);
}

TEST_F(LumoAdsMainThreadDispatcherThreadTest, ActionEnqueuedDuringTheDrainRunsInTheSameDrain) {
  LumoAdsMainThreadDispatcher::Enqueue([this] {
    Note("outer");
    LumoAdsMainThreadDispatcher::Enqueue([this] { Note("inner"); });
  });
  engine::Application::StepFrame();
  EXPECT_EQ(ran, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(LumoAdsMainThreadDispatcherThreadTest, NetworkThreadEnqueuesWhileAnActionWaitsForIt) {
  // An action that waits for a network thread which enqueues: with the queue locked during the
  // whole drain the thread could not finish before the action gives up.
  std::thread network;
  bool enqueuedInTime = false;
  LumoAdsMainThreadDispatcher::Enqueue([this, &network, &enqueuedInTime] {
    Note("waiting");
    // Shared ownership keeps the promise alive for the thread even when the wait below gives up
    // and the action returns first.
    auto enqueued = std::make_shared<std::promise<void>>();
    std::future<void> done = enqueued->get_future();
    network = std::thread([this, enqueued] {
      LumoAdsMainThreadDispatcher::Enqueue([this] { Note("from the network"); });
      enqueued->set_value();
    });
    enqueuedInTime = done.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
  });
  engine::Application::StepFrame();
  // The thread starts inside the drain, so it can be joined only after the frame; joining a thread
  // object that never started would throw.
  network.join();
  EXPECT_TRUE(enqueuedInTime) << "the enqueue waited for the drain";
  EXPECT_EQ(ran, (std::vector<std::string>{"waiting", "from the network"}));
  EXPECT_TRUE(onMainThread);
}

TEST_F(LumoAdsMainThreadDispatcherThreadTest, ManyThreadsEnqueueWhileFramesDrain) {
  constexpr int Threads = 4;
  constexpr int PerThread = 200;
  // A plain int is enough: the increments run in the drain, on the same thread that reads the
  // count in the loop below.
  int counted = 0;
  std::vector<std::thread> networks;
  for (int t = 0; t < Threads; ++t) {
    networks.emplace_back([&counted] {
      for (int i = 0; i < PerThread; ++i) {
        LumoAdsMainThreadDispatcher::Enqueue([&counted] { ++counted; });
      }
    });
  }
  while (counted < Threads * PerThread) {
    engine::Application::StepFrame();
    if (counted < Threads * PerThread) {
      std::this_thread::yield();
    }
  }
  for (std::thread& network : networks) {
    network.join();
  }
  // After 4 * 200 = 800 actions one more frame must add nothing; an action left in the queue and
  // run twice would push the count past 800.
  engine::Application::StepFrame();
  EXPECT_EQ(counted, Threads * PerThread);
}

}  // namespace
}  // namespace game::testing
