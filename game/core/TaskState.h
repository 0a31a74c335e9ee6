#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Ref.h"

namespace game {

class TaskGroup;

// One frame task (TaskManager::TaskState): a routine run by a group. Created by
// TaskManager::CreateTask, optionally subscribed (Finished), then started; the caller keeps
// it to pause, unpause or stop it.
class TaskState : public std::enable_shared_from_this<TaskState> {
 public:
  TaskState(engine::Routine routine, engine::Ref<TaskGroup> owner);

  // Starts the task on its group; its first step runs at once. While the task manager is
  // paused nothing happens, also later. Returns the running handle (none if it never ran).
  engine::RoutineHandle Start();
  // Stops it at once, nested routines included. Finished(true) is raised only when it ran.
  void Stop();
  // Holds the task back while set, but only before its routine begins.
  void Pause() { _paused = true; }
  void Unpause() { _paused = false; }
  bool Paused() const { return _paused; }

  // Raised once when the task ends: false when its routine ran to its end, true when stopped.
  engine::Event<bool> Finished;

 private:
  static engine::Routine Run(std::shared_ptr<TaskState> self);

  engine::Routine _routine;
  engine::RoutineHandle _runningHandle;
  bool _running = false;
  bool _paused = false;
  bool _stopped = false;
  engine::Ref<TaskGroup> _owner;
};

}  // namespace game
