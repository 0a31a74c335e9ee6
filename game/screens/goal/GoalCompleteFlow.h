#pragma once

#include "engine/core/Event.h"
#include "game/ui/ScreenFlow.h"

namespace game {

class GoalSubItem;

// Reports the goal of a goal-complete dialog that has closed, before the screen manager's
// closed hook; a dialog opened before a tear-down reports nothing, its goal may be gone.
class GoalCompleteFlow : public ScreenFlow {
 public:
  void OnDialogFinished(DialogBase& dialog, bool openedBeforeTearDown) override;

  engine::Event<GoalSubItem&> onGoalCompletedDialogClosed;
};

}  // namespace game
