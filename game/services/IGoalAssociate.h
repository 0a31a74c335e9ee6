#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "game/services/GoalAssociateType.h"
#include "game/services/RewardItem.h"

namespace game {

// The season goal mode of the town in play: what claimed goals and obtained cash lead to.
class IGoalAssociate {
 public:
  virtual ~IGoalAssociate() = default;
  virtual void OnObtainedCash(double amount) = 0;
  virtual void OnCompleteGoal() = 0;
  virtual bool IsReachedBossGoal() = 0;
  virtual GoalAssociateType GetGoalAssociateType() = 0;

  engine::Event<> OnReachedBossGoal;
  // The threshold's reward, none when the event has no reward for it.
  engine::Event<const std::optional<RewardItem>&> OnCashRequirementBreakpointReached;
  engine::Event<> OnBossFightBreakpointReached;
};

}  // namespace game
