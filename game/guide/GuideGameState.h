#pragma once

namespace game {

class GoalSubItem;
class UserData;

// What guide triggers and conditions read of the running game; each answers none or false
// before the boot has handed the player over.
struct GuideGameState {
  static UserData* Player();
  // The active goal with that definition id, or none.
  static GoalSubItem* ActiveGoal(int goalId);
  static bool ReachedBossGoal();
  // The event town of a themed event is current.
  static bool InThemedEventTown();
};

}  // namespace game
