#pragma once

#include <optional>
#include <vector>

#include "game/core/config/CashRequirementInfo.h"
#include "game/services/IGoalAssociate.h"

namespace game {

// The event town: the cash obtained there passes the event's thresholds one by one, each with
// its reward. The count is re-derived from the cash history whenever the mode is created.
class CashCollectionMode : public IGoalAssociate {
 public:
  CashCollectionMode();

  void OnObtainedCash(double amount) override;
  void OnCompleteGoal() override {}
  bool IsReachedBossGoal() override { return false; }
  GoalAssociateType GetGoalAssociateType() override { return GoalAssociateType::CashCollection; }

  double CurrentProgress() const;
  int ReachedCashRequirementBreakpointCount() const;
  int TotalCashRequirementBreakpointCount() const;
  // The next threshold, the last once all are reached; none without thresholds.
  const CashRequirementInfo* CurCashRequirementInfo() const;
  // 0 without thresholds.
  double MaxProgress() const;
  // One reward per threshold, drawn at the first ask: the mode is made before the town switch
  // rebuilds the cards, and the card pools draw from the event town's own.
  const std::vector<std::optional<RewardItem>>& TotalBreakpointRewardItems();

 private:
  void SetReachedCashRequirementBreakpointCount(int count);

  std::optional<std::vector<std::optional<RewardItem>>> _rewardItems;
};

}  // namespace game
