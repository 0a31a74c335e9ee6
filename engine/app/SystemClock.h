#pragma once

#include "engine/app/DeviceClock.h"

namespace engine {

// The machine's own UTC clock.
class SystemClock final : public DeviceClock {
 public:
  TimePoint UtcNow() const override { return std::chrono::system_clock::now(); }
};

}  // namespace engine
