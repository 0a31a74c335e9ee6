/*
 * Checks a hand-moved clock on its own, then the process-wide clock that callers read through
 * DeviceClock. Installing a clock changes what Now returns until another is installed.
 */
#include "engine/app/DeviceClock.h"

#include <gtest/gtest.h>

#include "engine/app/ManualClock.h"
#include "engine/app/SystemClock.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(DeviceClock, ManualClockMovesOnlyWhenToldAndCanGoBack) {
  const DeviceClock::TimePoint start(std::chrono::seconds(1767225600));
  ManualClock clock(start);
  EXPECT_EQ(clock.UtcNow(), start);
  clock.Advance(90s);
  EXPECT_EQ(clock.UtcNow(), start + 90s);
  clock.Advance(-10min);
  EXPECT_EQ(clock.UtcNow(), start + 90s - 10min);
  clock.Set(start);
  EXPECT_EQ(clock.UtcNow(), start);
}

TEST(DeviceClock, InstalledClockAnswersAndNullRestoresTheSystemClock) {
  auto manual = std::make_shared<ManualClock>(DeviceClock::TimePoint(std::chrono::seconds(42)));
  DeviceClock::Install(manual);
  EXPECT_EQ(DeviceClock::Now(), DeviceClock::TimePoint(std::chrono::seconds(42)));
  // Also cleans up: without it, later tests in the process would still read 42 seconds.
  DeviceClock::Install(nullptr);
  EXPECT_TRUE(std::dynamic_pointer_cast<SystemClock>(DeviceClock::Current()));
  // The two clocks are read at slightly different moments, so they are compared with a margin.
  EXPECT_LT(std::chrono::abs(DeviceClock::Now() - std::chrono::system_clock::now()), 5s);
}

}  // namespace
}  // namespace engine
