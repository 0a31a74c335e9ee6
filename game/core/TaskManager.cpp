/*
 * Creates tasks and gives each its group, building the host object and the groups on demand.
 * CreateTask goes through Group, which first makes sure the host and default group exist and then
 * finds or adds the requested one. StopAllTasksInGroup only searches the shared map, so stopping
 * never creates a group.
 */
#include "game/core/TaskManager.h"

#include "engine/scene/ObjectLifetime.h"
#include "engine/scene/SceneObject.h"
#include "game/core/SingletonRegistry.h"

namespace game {

TaskGroup& TaskManager::Group(std::string_view groupId) {
  if (!_defaultGroup) {
    auto host = engine::SceneObject::Create("TaskManager");
    _defaultGroup = host->AddComponent<TaskManager>();
    _defaultGroup->ID = DEFAULT_GROUP_ID;
    // Groups of an earlier host that was destroyed count as none.
    _createdGroups.clear();
    // Entered under its own ID so the lookup below finds this component instead of adding a second
    // default group.
    _createdGroups.emplace(DEFAULT_GROUP_ID, _defaultGroup);
    engine::KeepAcrossSceneLoads(host);
    SingletonRegistry::Add(&ResetForTests);
  }
  auto known = _createdGroups.find(groupId);
  if (known != _createdGroups.end() && known->second) {
    return *known->second;
  }
  engine::Ref<TaskGroup> group = _defaultGroup->sceneObject().AddComponent<TaskGroup>();
  group->ID = std::string(groupId);
  // A destroyed group may still have an entry here; insert_or_assign replaces it, where emplace
  // would keep the dead reference.
  _createdGroups.insert_or_assign(std::string(groupId), group);
  return *group;
}

std::shared_ptr<TaskState> TaskManager::CreateTask(engine::Routine routine) {
  return CreateTask(std::move(routine), DEFAULT_GROUP_ID);
}

std::shared_ptr<TaskState> TaskManager::CreateTask(engine::Routine routine, std::string_view groupId) {
  return std::make_shared<TaskState>(std::move(routine), engine::Ref<TaskGroup>(&Group(groupId)));
}

void TaskManager::StopAllTasksInGroup(std::string_view groupId) {
  auto known = _createdGroups.find(groupId);
  if (known != _createdGroups.end() && known->second) {
    known->second->StopAllTasks();
  }
}

void TaskManager::ResetForTests() {
  _defaultGroup = {};
  _createdGroups.clear();
  _paused = false;
}

}  // namespace game
