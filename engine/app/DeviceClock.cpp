/*
 * Keeps the installed clock in one mutex-guarded slot, made on first use.
 */
#include "engine/app/DeviceClock.h"

#include <mutex>

#include "engine/app/SystemClock.h"

namespace engine {
namespace {

struct ClockSlot {
  std::mutex mutex;
  std::shared_ptr<DeviceClock> clock = std::make_shared<SystemClock>();
};

ClockSlot& Slot() {
  static ClockSlot slot;
  return slot;
}

}  // namespace

std::shared_ptr<DeviceClock> DeviceClock::Current() {
  ClockSlot& slot = Slot();
  std::lock_guard lock(slot.mutex);
  // The copied pointer keeps this clock alive for its caller even if another thread installs a new
  // one meanwhile.
  return slot.clock;
}

void DeviceClock::Install(std::shared_ptr<DeviceClock> clock) {
  ClockSlot& slot = Slot();
  std::lock_guard lock(slot.mutex);
  slot.clock = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

}  // namespace engine
