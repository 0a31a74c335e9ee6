/*
 * Checks lazy creation of singletons: one construction under concurrent first access, a retry
 * after a constructor that throws, and a new object after a registry reset. The services count
 * their constructions in static members, which outlive a test, so the tests that read these
 * counters clear them first.
 */
#include "game/core/Singleton.h"

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "game/core/GameFixture.h"

namespace game {
namespace {

using SingletonTest = testing::GameFixture;

class SlowService : public Singleton<SlowService> {
 public:
  static inline std::atomic<int> constructed{0};
  SlowService() {
    ++constructed;
    // Widens the window in which a second thread could slip in.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
};

TEST_F(SingletonTest, ThreadsAccessingFirstAtOnceGetOneInstance) {
  SlowService::constructed = 0;
  constexpr int kThreads = 8;
  std::atomic<int> ready{0};
  std::vector<SlowService*> seen(kThreads, nullptr);
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&, i] {
      ++ready;
      // Spins until all eight threads have arrived, so that their first accesses fall as close
      // together as possible.
      while (ready.load() < kThreads) {
      }
      // Each thread writes its own slot of a vector sized beforehand, so the results need no lock.
      seen[i] = &SlowService::Instance();
    });
  }
  for (auto& thread : threads) {
    thread.join();
  }
  EXPECT_EQ(SlowService::constructed.load(), 1);
  for (SlowService* instance : seen) {
    EXPECT_EQ(instance, &SlowService::Instance());
  }
}

class FlakyService : public Singleton<FlakyService> {
 public:
  static inline int attempts = 0;
  FlakyService() {
    if (++attempts == 1) {
      throw std::runtime_error("first construction fails");
    }
  }
};

TEST_F(SingletonTest, FailedConstructionReachesTheCallerAndTheNextAccessRetries) {
  FlakyService::attempts = 0;
  EXPECT_THROW(FlakyService::Instance(), std::runtime_error);
  FlakyService& instance = FlakyService::Instance();
  EXPECT_EQ(&instance, &FlakyService::Instance());
  // One attempt threw and one succeeded; the later access for the address comparison constructed
  // nothing.
  EXPECT_EQ(FlakyService::attempts, 2);
}

class CountedService : public Singleton<CountedService> {
 public:
  int value = 0;
};

TEST_F(SingletonTest, TestResetStartsFromANewInstance) {
  CountedService::Instance().value = 7;
  SingletonRegistry::ResetAllForTests();
  // The 7 was stored in the discarded instance, so reading the default 0 shows that a new one was
  // built.
  EXPECT_EQ(CountedService::Instance().value, 0);
}

}  // namespace
}  // namespace game
