#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "game/core/TaskGroup.h"
#include "game/core/TaskState.h"

namespace game {

// Frame tasks in named groups. Every group is a component of one host object, "TaskManager",
// made with the first task and kept across scene loads; the TaskManager component on it is
// the default group. Views put their effects in the "UI" group so they can all be stopped at
// once; services use the default group. Main thread only.
class TaskManager : public TaskGroup {
 public:
  using TaskState = game::TaskState;

  static constexpr std::string_view DEFAULT_GROUP_ID = "DEFAULT_GROUP";
  static constexpr std::string_view UI_GROUP_ID = "UI";

  // A new task of the default group, or of the named group (made on first use); not started.
  static std::shared_ptr<TaskState> CreateTask(engine::Routine routine);
  static std::shared_ptr<TaskState> CreateTask(engine::Routine routine, std::string_view groupId);

  // The global pause only holds back TaskState::Start; running tasks go on.
  static void Pause() { _paused = true; }
  static void Resume() { _paused = false; }
  static bool IsPaused() { return _paused; }

  // Stops every task running on that group; an unknown ID does nothing.
  static void StopAllTasksInGroup(std::string_view groupId);

 private:
  static TaskGroup& Group(std::string_view groupId);
  static void ResetForTests();

  static inline engine::Ref<TaskManager> _defaultGroup;
  static inline std::map<std::string, engine::Ref<TaskGroup>, std::less<>> _createdGroups;
  static inline bool _paused = false;
};

}  // namespace game
