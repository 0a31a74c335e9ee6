#include "game/core/TaskGroup.h"

#include "game/core/TaskState.h"

namespace game {

void TaskGroup::Track(std::weak_ptr<TaskState> task) {
  std::erase_if(_tasks, [](const auto& known) { return known.expired(); });
  _tasks.push_back(std::move(task));
}

void TaskGroup::StopAllTasks() {
  // Stopping raises Finished, whose handlers may start tasks here: stop the ones known now.
  std::vector<std::weak_ptr<TaskState>> tasks;
  tasks.swap(_tasks);
  for (const auto& weak : tasks) {
    if (auto task = weak.lock()) {
      task->Stop();
    }
  }
}

}  // namespace game
