#include "game/core/TaskState.h"

#include "engine/core/Log.h"
#include "game/core/TaskGroup.h"
#include "game/core/TaskManager.h"

namespace game {

TaskState::TaskState(engine::Routine routine, engine::Ref<TaskGroup> owner)
    : _routine(std::move(routine)), _owner(std::move(owner)) {}

engine::RoutineHandle TaskState::Start() {
  if (TaskManager::IsPaused() || _running) {
    return _runningHandle;
  }
  TaskGroup* group = _owner.Get();
  if (group == nullptr) {
    engine::Log::Warning("[TaskManager] the task's group is gone: the task was not started");
    return _runningHandle;
  }
  _running = true;
  group->Track(weak_from_this());
  _runningHandle = group->StartRoutine(Run(shared_from_this()));
  return _runningHandle;
}

engine::Routine TaskState::Run(std::shared_ptr<TaskState> self) {
  while (self->_running) {
    while (self->_paused) {
      co_await engine::NextFrame{};
    }
    co_await std::move(self->_routine);
    self->_running = false;
  }
  // A task that stopped itself from inside its routine has already said so.
  if (!self->_stopped) {
    self->Finished.Invoke(false);
  }
}

void TaskState::Stop() {
  // The running routine holds this task: keep it alive until Stop is done.
  std::shared_ptr<TaskState> keep = weak_from_this().lock();
  const bool wasRunning = _runningHandle.isRunning();
  if (wasRunning) {
    if (TaskGroup* group = _owner.Get()) {
      group->StopRoutine(_runningHandle);
    }
  }
  _stopped = true;
  _running = false;
  if (wasRunning) {
    Finished.Invoke(true);
  }
}

}  // namespace game
