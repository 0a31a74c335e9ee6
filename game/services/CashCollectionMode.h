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
  // One reward per threshold, drawn when the mode is created.
  const std::vector<std::optional<RewardItem>>& TotalBreakpointRewardItems() const { return _rewardItems; }

 private:
  void SetReachedCashRequirementBreakpointCount(int count);

  std::vector<std::optional<RewardItem>> _rewardItems;
};

}  // namespace game
