/*
 * Counts claimed goals in the user's saved data and signals each one, so the mode object keeps no
 * count of its own; without a user the count reads 0 and writes are dropped.
 */
#include "game/services/BossFightMode.h"

#include "game/core/DataManager.h"
#include "game/economy/EconomyContext.h"
#include "game/player/UserData.h"

namespace game {

void BossFightMode::OnCompleteGoal() {
  // Stored before the events, so that handlers read a count that includes this goal. With 5
  // required, the fifth goal raises both events, and so does a sixth.
  SetReachedGoalCount(ReachedGoalCount() + 1);
  OnBossFightBreakpointReached.Invoke();
  if (IsReachedBossGoal()) {
    OnReachedBossGoal.Invoke();
  }
}

int BossFightMode::RequireReachGoalCount() const {
  const SeasonConfig* season = DataManager::Instance().SeasonConfig();
  return season ? season->RequireReachGoalCount() : 0;
}

int BossFightMode::ReachedGoalCount() const {
  UserData* user = EconomyContext::Current().userData;
  return user ? user->CurrentUserVariedData()->ReachedGoalCount() : 0;
}

void BossFightMode::SetReachedGoalCount(int count) {
  if (UserData* user = EconomyContext::Current().userData) {
    user->CurrentUserVariedData()->SetReachedGoalCount(count);
  }
}

}  // namespace game
