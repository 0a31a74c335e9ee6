#pragma once

#include <atomic>

#include "engine/app/DeviceClock.h"

namespace engine {

// A clock that moves only when told: tests set it, and fast headless runs advance it with
// every frame. Readable from any thread.
class ManualClock final : public DeviceClock {
 public:
  explicit ManualClock(TimePoint start = TimePoint{}) : now_(start.time_since_epoch().count()) {}

  TimePoint UtcNow() const override { return TimePoint(TimePoint::duration(now_.load())); }
  void Set(TimePoint now) { now_.store(now.time_since_epoch().count()); }
  // Negative steps move it back, as a user changing the device time would.
  void Advance(std::chrono::system_clock::duration step) { now_.fetch_add(step.count()); }

 private:
  std::atomic<TimePoint::rep> now_;
};

}  // namespace engine
