#pragma once

#include <optional>
#include <vector>

#include "game/core/config/CashRequirementInfo.h"
#include "game/services/IGoalAssociate.h"
#include "game/services/RewardItem.h"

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
  // The running event's rewards from the backend, the i-th for the i-th threshold; none
  // without an event.
  const std::optional<std::vector<RewardItem>>& TotalBreakpointRewardItems() const;
  // The reward of that threshold; none past the list.
  std::optional<RewardItem> BreakpointRewardItem(int index) const;

 private:
  void SetReachedCashRequirementBreakpointCount(int count);
};

}  // namespace game
