/*
 * Passes on the goal of a closed goal-complete dialog to its listeners. The tear-down flag is
 * tested before the goal pointer is dereferenced, since that goal may no longer exist.
 */
#include "game/screens/goal/GoalCompleteFlow.h"

#include "game/screens/goal/GoalCompleteDialog.h"

namespace game {

void GoalCompleteFlow::OnDialogFinished(DialogBase& dialog, bool openedBeforeTearDown) {
  auto* goalComplete = dynamic_cast<GoalCompleteDialog*>(&dialog);
  if (dialog.DialogId() == DialogID_GoalCompleteDialog && goalComplete != nullptr &&
      goalComplete->GoalSubItem() != nullptr && !openedBeforeTearDown) {
    onGoalCompletedDialogClosed.Invoke(*goalComplete->GoalSubItem());
  }
}

}  // namespace game
