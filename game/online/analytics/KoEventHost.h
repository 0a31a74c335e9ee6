#pragma once

#include <functional>

#include "engine/storage/KeyValueStore.h"
#include "game/core/DateTime.h"

namespace game::KoEventSystem {

// What the event system reads from the engine and the device. Tests hand in their own clocks
// and store.
struct KoEventHost {
  std::function<double()> unscaledTime;  // seconds of unscaled engine time
  std::function<DateTime()> utcNow;      // the device clock
  std::function<bool()> isInternetReachable;
  engine::KeyValueStore* store = nullptr;  // saved queues, install time, once-keys
};

}  // namespace game::KoEventSystem
