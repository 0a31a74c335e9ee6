#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace game {

class TaskState;

// A named set of frame tasks, a component of the task host object. Stopping the group stops
// every task running on it; the group stays and takes new tasks.
class TaskGroup : public engine::Component {
 public:
  std::string ID;

  void StopAllTasks();

 private:
  friend class TaskState;

  void Track(std::weak_ptr<TaskState> task);

  std::vector<std::weak_ptr<TaskState>> _tasks;
};

}  // namespace game
