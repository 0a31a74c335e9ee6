/*
 * Keeps one process-wide list of reset functions, filled by Add as singletons are created and
 * emptied by ResetAllForTests.
 */
#include "game/core/SingletonRegistry.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace game {
namespace {

struct Registry {
  std::mutex mutex;
  std::vector<SingletonRegistry::Reset> resets;
};

Registry& TheRegistry() {
  // Built on first use, so singletons created during static initialization can already register.
  static Registry registry;
  return registry;
}

}  // namespace

void SingletonRegistry::Add(Reset reset) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  if (std::find(registry.resets.begin(), registry.resets.end(), reset) == registry.resets.end()) {
    registry.resets.push_back(reset);
  }
}

void SingletonRegistry::ResetAllForTests() {
  std::vector<Reset> resets;
  {
    // Resets take their type's own lock: run them outside this one.
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    // The swap empties the list before the first reset runs, so a singleton created again by a
    // reset is entered anew and kept for the next call.
    resets.swap(registry.resets);
  }
  for (auto it = resets.rbegin(); it != resets.rend(); ++it) {
    (*it)();
  }
}

}  // namespace game
