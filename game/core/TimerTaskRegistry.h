#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

#include "game/core/DateTime.h"
#include "game/core/TimerTask.h"

namespace game {

// The registered timer tasks in buckets of equal due time, ordered by due time, and the pass
// that fires the due ones. A task knows its slot in its bucket, so that registering and
// unregistering cost a look-up by due time however many tasks share it. Main thread only.
class TimerTaskRegistry {
 public:
  using TaskPtr = std::shared_ptr<TimerTask>;

  TaskPtr Add(DateTime initialTime, DateTime scheduledTime, TimerTask::Callback callback, bool repetitive);
  // Takes the task out of its due time's bucket; false when it is not registered there.
  bool Remove(const TaskPtr& task);
  // Re-initialises and re-registers the task, also one that fired or was removed; none stays none.
  const TaskPtr& Change(const TaskPtr& task, DateTime initialTime, DateTime scheduledTime,
                        TimerTask::Callback callback, bool repetitive);
  void Clear();

  // Updates every task with now, then fires the due ones in due-time order: a repeating task is
  // re-armed one period on before its callback, a one-shot task unregistered. A task that a
  // callback of the same pass cancelled or moved is skipped; a failing callback ends the pass,
  // and the due tasks after it fire in the next one.
  void ProcessPending(DateTime now);

 private:
  struct Finished {
    TaskPtr task;
    DateTime dueTime;  // the bucket it was found in
  };
  // The tasks of one due time in the order of registration; an unregistered task leaves an
  // empty slot until the empty slots outnumber the tasks.
  struct Bucket {
    std::vector<TaskPtr> tasks;
    std::size_t live = 0;
  };
  using Buckets = std::map<DateTime, Bucket>;
  // Emptied buckets kept for reuse, so that re-arming repeating tasks does not allocate; a
  // bucket that held many tasks is not kept, so that its storage is given back.
  static constexpr std::size_t MaxSpareBuckets = 256;
  static constexpr std::size_t MaxSpareBucketCapacity = 16;

  void Register(const TaskPtr& task);
  static void Compact(Bucket& bucket);

  Buckets _registeredEvents;
  std::vector<Buckets::node_type> spareBuckets_;
  std::vector<Finished> _finishedEvents;  // scratch of one pass
};

}  // namespace game
