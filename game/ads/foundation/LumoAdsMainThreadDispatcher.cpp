#include "game/ads/foundation/LumoAdsMainThreadDispatcher.h"

#include <utility>

namespace game {

void LumoAdsMainThreadDispatcher::Enqueue(Action action) {
  if (!action) {
    return;
  }
  std::lock_guard guard(_queueLock);
  _executionQueue.push_back(std::move(action));
}

void LumoAdsMainThreadDispatcher::Drain() {
  // The actions run outside the lock, so a network thread that enqueues meanwhile never waits
  // for the whole drain, and an action may enqueue without deadlocking.
  std::deque<Action> batch;
  while (true) {
    {
      std::lock_guard guard(_queueLock);
      if (_executionQueue.empty()) {
        return;
      }
      batch.swap(_executionQueue);
    }
    for (Action& action : batch) {
      action();
    }
    batch.clear();
  }
}

}  // namespace game
