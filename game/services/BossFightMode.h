#pragma once

#include "game/services/IGoalAssociate.h"

namespace game {

class UserData;

// The main town: claimed goals count for the season; enough of them open the boss fight.
class BossFightMode : public IGoalAssociate {
 public:
  void OnObtainedCash(double) override {}
  void OnCompleteGoal() override;
  bool IsReachedBossGoal() override { return ReachedGoalCount() >= RequireReachGoalCount(); }
  GoalAssociateType GetGoalAssociateType() override { return GoalAssociateType::BossFight; }

  int RequireReachGoalCount() const;
  int ReachedGoalCount() const;
  void SetReachedGoalCount(int count);
};

}  // namespace game
