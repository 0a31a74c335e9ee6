/*
 * Files tasks under their due time and fires the ones whose time has come. Register and Remove
 * keep a task's flag and slot in step with its bucket, and Change goes through both to move a
 * task. A pass first collects the finished tasks and only then runs callbacks, so a callback can
 * add, move or cancel tasks without disturbing the walk over the map.
 */
#include "game/core/TimerTaskRegistry.h"

#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"

namespace game {
namespace {

// Logs what a callback throws instead of letting it escape, so the pass still gets to empty its
// scratch list; false tells the pass to stop.
bool RunCallback(const TimerTask::Callback& callback) {
  try {
    callback();
    return true;
  } catch (const std::exception& error) {
    engine::Log::Error(engine::Format("[TimerService] timer callback failed: {0}", error.what()));
  } catch (...) {
    engine::Log::Error("[TimerService] timer callback failed");
  }
  return false;
}

}  // namespace

TimerTaskRegistry::TaskPtr TimerTaskRegistry::Add(DateTime initialTime, DateTime scheduledTime,
                                                  TimerTask::Callback callback, bool repetitive) {
  auto task = std::make_shared<TimerTask>();
  task->Initialize(initialTime, scheduledTime, std::move(callback), repetitive);
  Register(task);
  return task;
}

void TimerTaskRegistry::Register(const TaskPtr& task) {
  auto bucket = _registeredEvents.find(task->_scheduledTime);
  if (bucket == _registeredEvents.end()) {
    if (spareBuckets_.empty()) {
      bucket = _registeredEvents.try_emplace(task->_scheduledTime).first;
    } else {
      // Giving a spare node the new key reuses the map node and its vector's storage; the insert
      // cannot collide, as the look-up has just missed.
      Buckets::node_type node = std::move(spareBuckets_.back());
      spareBuckets_.pop_back();
      node.key() = task->_scheduledTime;
      bucket = _registeredEvents.insert(std::move(node)).position;
    }
  }
  Bucket& tasks = bucket->second;
  task->slot_ = tasks.tasks.size();
  tasks.tasks.push_back(task);
  ++tasks.live;
  task->registered_ = true;
}

bool TimerTaskRegistry::Remove(const TaskPtr& task) {
  if (!task || !task->registered_) {
    return false;
  }
  const auto bucket = _registeredEvents.find(task->_scheduledTime);
  if (bucket == _registeredEvents.end()) {
    return false;
  }
  Bucket& tasks = bucket->second;
  if (task->slot_ >= tasks.tasks.size() || tasks.tasks[task->slot_] != task) {
    return false;
  }
  // Emptying the slot instead of erasing it keeps the slot_ of the tasks behind it valid.
  tasks.tasks[task->slot_].reset();
  --tasks.live;
  task->registered_ = false;
  if (tasks.live == 0) {
    Buckets::node_type node = _registeredEvents.extract(bucket);
    node.mapped().tasks.clear();
    if (spareBuckets_.size() < MaxSpareBuckets && node.mapped().tasks.capacity() <= MaxSpareBucketCapacity) {
      spareBuckets_.push_back(std::move(node));
    }
  } else if (tasks.tasks.size() - tasks.live > tasks.live) {
    // Of 5 tasks, the second removal leaves 2 empty slots against 3 tasks and changes nothing; the
    // third leaves 3 against 2 and compacts.
    Compact(tasks);
  }
  return true;
}

void TimerTaskRegistry::Compact(Bucket& bucket) {
  std::erase(bucket.tasks, nullptr);
  for (std::size_t slot = 0; slot < bucket.tasks.size(); ++slot) {
    bucket.tasks[slot]->slot_ = slot;
  }
}

const TimerTaskRegistry::TaskPtr& TimerTaskRegistry::Change(const TaskPtr& task, DateTime initialTime,
                                                            DateTime scheduledTime, TimerTask::Callback callback,
                                                            bool repetitive) {
  if (task) {
    // Has to come before Initialize, which overwrites the due time that Remove needs to find the
    // old bucket.
    Remove(task);
    task->Initialize(initialTime, scheduledTime, std::move(callback), repetitive);
    Register(task);
  }
  return task;
}

void TimerTaskRegistry::Clear() {
  for (auto& [dueTime, bucket] : _registeredEvents) {
    for (const TaskPtr& task : bucket.tasks) {
      if (task) {
        // Callers may still hold the task: the flag makes a later Remove return false and a
        // running pass skip it.
        task->registered_ = false;
      }
    }
  }
  _registeredEvents.clear();
}

void TimerTaskRegistry::ProcessPending(DateTime now) {
  if (_registeredEvents.empty()) {
    return;
  }
  for (auto& [dueTime, bucket] : _registeredEvents) {
    for (const TaskPtr& task : bucket.tasks) {
      if (!task) {
        continue;
      }
      task->Update(now);
      if (task->_isFinished) {
        _finishedEvents.push_back({task, dueTime});
      }
    }
  }
  for (const Finished& finished : _finishedEvents) {
    TimerTask& task = *finished.task;
    // The due time is compared as well, because a task moved by an earlier callback is registered
    // again, but in another bucket.
    if (!task.registered_ || task._scheduledTime != finished.dueTime) {
      continue;
    }
    if (task._repetitive) {
      // The next due time counts from the last one, not from now, so a late pass causes no drift:
      // with a period of 10 s, due at 100 and now at 125, successive passes fire it for 100, 110
      // and 120, then it waits for 130.
      Change(finished.task, task._scheduledTime, task._scheduledTime + task._initialRemainingTime,
             std::move(task._timerScheduledCallback), true);
    } else {
      Remove(finished.task);
    }
    // A copy: the callback may re-arm its own task with a new callback while it runs.
    if (const TimerTask::Callback callback = task._timerScheduledCallback) {
      if (!RunCallback(callback)) {
        break;
      }
    }
  }
  _finishedEvents.clear();
}

}  // namespace game
