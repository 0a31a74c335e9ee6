#pragma once

#include <deque>

#include "engine/core/Event.h"
#include "game/ui/ScreenFlow.h"

namespace game {

class GoalSubItem;

// The queue of new-goal dialogs: goals that became active open one at a time, each after half a
// second of quiet (no dialog open, no map effect dimming the map or running full screen). A
// tear-down drops the queue: the goal service builds the goals anew.
class NewGoalFlow : public ScreenFlow {
 public:
  // The quiet time before the next queued new-goal dialog opens.
  static constexpr float NEW_GOAL_CHECK_TIME = 0.5f;

  // Queues the goal's new-goal dialog when it may show one.
  void TryShowNewGoalDialog(GoalSubItem* goalSubItem);
  const std::deque<GoalSubItem*>& NewGoalQueue() const { return _newGoalQueue; }

  void OnScreensTornDown() override;

  // A queued new-goal dialog closed, after the screen manager's closed hook.
  engine::Event<GoalSubItem&> onNewGoalDialogClosed;

 protected:
  void OnUpdate() override;

 private:
  void ShowCacheNewGoal();
  void OnNewGoalDialogClosed(DialogBase& dialog, int tearDowns);

  std::deque<GoalSubItem*> _newGoalQueue;
  float _lastUpdateTime = 0;
  // A dialog that closes after a tear-down no longer reports its goal.
  int _tearDowns = 0;
};

}  // namespace game
