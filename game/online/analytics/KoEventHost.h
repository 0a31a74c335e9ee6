#pragma once

#include <functional>

#include "engine/storage/KeyValueStore.h"

namespace game::KoEventSystem {

// What the event system reads from the device besides the engine's clocks. Tests hand in
// their own.
struct KoEventHost {
  std::function<bool()> isInternetReachable;
  engine::KeyValueStore* store = nullptr;  // saved queues, install time, once-keys
};

}  // namespace game::KoEventSystem
