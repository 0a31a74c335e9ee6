#pragma once

#include <deque>
#include <functional>
#include <mutex>

#include "game/ads/foundation/LumoAdsHelper.h"

namespace game {

// Hands work from the ad networks' threads to the main thread: Enqueue is safe from any thread,
// and the queue is drained once per frame by the dispatcher component, in enqueue order.
// Actions enqueued while the queue drains run in the same drain.
class LumoAdsMainThreadDispatcher : public LumoAdsHelper::MonoSingleton<LumoAdsMainThreadDispatcher> {
 public:
  using Action = std::function<void()>;

  // Any thread. Only the queue is touched: the component that drains it is made on the main
  // thread (Instance) before any network is started.
  static void Enqueue(Action action);

 protected:
  void OnUpdate() override { Drain(); }

 private:
  static void Drain();

  static inline std::mutex _queueLock;
  static inline std::deque<Action> _executionQueue;
};

}  // namespace game
