#pragma once

#include <chrono>
#include <memory>

namespace engine {

// The device's UTC wall clock. Game rules read the time through the one installed clock, so
// tests and fast headless runs can set and move it.
class DeviceClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  virtual ~DeviceClock() = default;
  virtual TimePoint UtcNow() const = 0;

  // The installed clock (the system clock until another is installed). Any thread.
  static std::shared_ptr<DeviceClock> Current();
  static TimePoint Now() { return Current()->UtcNow(); }
  // Null installs the system clock again.
  static void Install(std::shared_ptr<DeviceClock> clock);
};

}  // namespace engine
