#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/threading/ManualResetEvent.h"

namespace game {

// The game's one extra thread: runs queued actions one at a time, in the order they came.
// The game manager loads and saves the player data through it. A failing action is logged
// and the next one runs.
class BasicBackgroundWorker {
 public:
  using Action = std::function<void()>;

  // Starts the thread at once.
  BasicBackgroundWorker();
  // Runs what is still queued, then ends the thread, so a save enqueued last is not lost.
  ~BasicBackgroundWorker();
  BasicBackgroundWorker(const BasicBackgroundWorker&) = delete;
  BasicBackgroundWorker& operator=(const BasicBackgroundWorker&) = delete;

  // Any thread.
  void EnqueueWork(Action action);

 private:
  void WorkLoop();

  std::mutex _queueLock;
  std::deque<Action> _queue;
  // Set while the queue may hold work; set and reset only under _queueLock.
  engine::ManualResetEvent _workAvailable;
  bool _closing = false;
  std::thread _backgroundWorkThread;
};

}  // namespace game
