/*
 * Goals that pass the checks wait in a queue, and the per-frame update opens the front one once
 * the screens have stayed quiet long enough. Opening a dialog also records the goal as shown in
 * the user's data. Closing it raises the flow's own event, unless a tear-down happened in between.
 */
#include "game/screens/goal/NewGoalFlow.h"

#include "engine/app/Time.h"
#include "game/player/UserData.h"
#include "game/screens/goal/NewGoalDialog.h"
#include "game/services/GoalSubItem.h"
#include "game/ui/DialogUtils.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/UIConfigService.h"

namespace game {

void NewGoalFlow::TryShowNewGoalDialog(GoalSubItem* goalSubItem) {
  if (goalSubItem == nullptr || goalSubItem->GoalItemConfig().GoalID() == 0 ||
      !DialogUtils::CanShowNewGoalDialog(goalSubItem->GoalItemConfig().GoalID())) {
    return;
  }
  _newGoalQueue.push_back(goalSubItem);
}

void NewGoalFlow::OnScreensTornDown() {
  _newGoalQueue.clear();
  ++_tearDowns;
}

void NewGoalFlow::OnUpdate() {
  ScreenManager* screens = Screens();
  if (!screens) {
    return;
  }
  _lastUpdateTime += engine::Time::deltaTime();
  // One busy frame restarts the count, so the quiet time must be unbroken: 0.3 s of quiet, a
  // dialog, then 0.3 s more opens nothing. A missing overlay counts as busy too.
  if (screens->IsAnyDialogOpen() || screens->FullScreen() || !screens->_overlay ||
      screens->_overlay->sceneObject().activeSelf()) {
    _lastUpdateTime = 0;
  } else if (_lastUpdateTime > NEW_GOAL_CHECK_TIME) {
    _lastUpdateTime = 0;
    ShowCacheNewGoal();
  }
}

void NewGoalFlow::ShowCacheNewGoal() {
  ScreenManager* screens = Screens();
  if (!screens || screens->IsAnyDialogOpen() || _newGoalQueue.empty()) {
    return;
  }
  // The goal leaves the queue before the dialog opens, so a null result drops it without recording
  // it as shown.
  GoalSubItem* goal = _newGoalQueue.front();
  _newGoalQueue.pop_front();
  engine::Ref<NewGoalFlow> self(this);
  NewGoalDialog* dialog = screens->ShowDialogSync<NewGoalDialog>(DialogID_NewGoal, false, false, [&](NewGoalDialog& opened) {
    opened.InitDialog(*goal);
    // The counter is captured by value at opening. A dialog opened at 2 and closed after a
    // tear-down made it 3 reports nothing, because its raw goal pointer belongs to the dropped
    // set.
    opened.onClosed.Add([self, tearDowns = _tearDowns](DialogBase& closed) {
      if (self) {
        self->OnNewGoalDialogClosed(closed, tearDowns);
      }
    });
  });
  UserData* userData = UIConfigService::CurrentUserData();
  if (dialog != nullptr && userData != nullptr) {
    userData->CurrentUserVariedData()->UiDisplayer()->NewGoalDisplayerData()->OnShowNewGoalDialog(
        goal->GoalItemConfig().GoalID(), userData->PermanentUserData()->ActiveSeasonIndex());
  }
}

void NewGoalFlow::OnNewGoalDialogClosed(DialogBase& dialog, int tearDowns) {
  auto* newGoal = dynamic_cast<NewGoalDialog*>(&dialog);
  if (newGoal != nullptr && newGoal->GoalSubItem() != nullptr && tearDowns == _tearDowns) {
    onNewGoalDialogClosed.Invoke(*newGoal->GoalSubItem());
  }
}

}  // namespace game
