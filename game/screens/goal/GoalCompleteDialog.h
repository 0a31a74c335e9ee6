#pragma once

#include <functional>

#include "game/ui/DialogBase.h"

namespace game {

class GoalSubItem;

// Shows a finished goal's reward; its confirm button runs the claim.
class GoalCompleteDialog : public DialogBase {
 public:
  void InitDialog(game::GoalSubItem& goal, std::function<void()> yupClickAction) {
    _goalSubItem = &goal;
    _yupClickAction = std::move(yupClickAction);
  }
  game::GoalSubItem* GoalSubItem() const { return _goalSubItem; }
  const std::function<void()>& YupClickAction() const { return _yupClickAction; }

 private:
  game::GoalSubItem* _goalSubItem = nullptr;
  std::function<void()> _yupClickAction;
};

}  // namespace game
