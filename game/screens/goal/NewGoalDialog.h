#pragma once

#include "game/ui/DialogBase.h"

namespace game {

class GoalSubItem;

// Introduces a goal that became active.
class NewGoalDialog : public DialogBase {
 public:
  void InitDialog(game::GoalSubItem& goal) { _goalSubItem = &goal; }
  game::GoalSubItem* GoalSubItem() const { return _goalSubItem; }

 private:
  game::GoalSubItem* _goalSubItem = nullptr;
};

}  // namespace game
