/*
 * Runs queued actions on one thread that sleeps on an event while the queue is empty. The queue,
 * the closing flag and the event change together under one lock, so an action added just as the
 * queue runs dry still wakes the thread.
 */
#include "game/core/BasicBackgroundWorker.h"

#include <pthread.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <exception>

#include "engine/core/Log.h"

namespace game {
namespace {

// Below the main thread, so a save never costs a frame.
constexpr int kWorkerNiceIncrement = 5;

void LowerThisThreadsPriority() {
  // Linux keeps a nice value per thread, so using this thread's own id leaves the priority of the
  // others alone.
  const auto tid = static_cast<id_t>(syscall(SYS_gettid));
  setpriority(PRIO_PROCESS, tid, getpriority(PRIO_PROCESS, tid) + kWorkerNiceIncrement);
}

}  // namespace

BasicBackgroundWorker::BasicBackgroundWorker() : _backgroundWorkThread([this] { WorkLoop(); }) {}

BasicBackgroundWorker::~BasicBackgroundWorker() {
  {
    std::lock_guard lock(_queueLock);
    _closing = true;
    _workAvailable.Set();
  }
  _backgroundWorkThread.join();
}

void BasicBackgroundWorker::EnqueueWork(Action action) {
  if (!action) {
    return;
  }
  std::lock_guard lock(_queueLock);
  _queue.push_back(std::move(action));
  _workAvailable.Set();
}

void BasicBackgroundWorker::WorkLoop() {
  // Thread names hold 15 characters: "BasicBackgroundWorker Thread" does not fit.
  pthread_setname_np(pthread_self(), "BasicBackground");
  LowerThisThreadsPriority();
  while (true) {
    _workAvailable.Wait();
    Action action;
    {
      std::lock_guard lock(_queueLock);
      if (_queue.empty()) {
        if (_closing) {
          return;
        }
        _workAvailable.Reset();
        continue;
      }
      action = std::move(_queue.front());
      _queue.pop_front();
      // While closing, the event stays set, so the loop does not block on its next pass, finds the
      // queue empty and returns.
      if (_queue.empty() && !_closing) {
        _workAvailable.Reset();
      }
    }
    try {
      // Runs without the lock held, so an action may itself enqueue work.
      action();
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("[BasicBackgroundWorker] an action failed: ") + e.what());
    } catch (...) {
      engine::Log::Error("[BasicBackgroundWorker] an action failed");
    }
  }
}

}  // namespace game
