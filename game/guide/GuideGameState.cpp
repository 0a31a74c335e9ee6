/*
 * Forwards guide questions to the player data and goal services, looking them up anew on each call
 * and keeping no state.
 */
#include "game/guide/GuideGameState.h"

#include "game/player/UserData.h"
#include "game/services/GoalService.h"
#include "game/services/ServiceContext.h"

namespace game {

UserData* GuideGameState::Player() { return ServiceContext::Player(); }

GoalSubItem* GuideGameState::ActiveGoal(int goalId) { return GoalService::Instance().GetGoalSubItem(goalId); }

bool GuideGameState::ReachedBossGoal() { return GoalService::Instance().GoalAssociateMode().IsReachedBossGoal(); }

bool GuideGameState::InThemedEventTown() {
  UserData* user = Player();
  // Without a player the answer is false; theme 0 counts as no themed town.
  return user != nullptr && user->CurrentContentTheme() != 0;
}

}  // namespace game
