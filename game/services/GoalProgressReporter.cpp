/*
 * Connects goal and mode events to the tracking service. Initialize subscribes to what exists now
 * and to the two change events of GoalService, so that goals and modes created later are picked up
 * as well. Every handler holds a weak reference to a shared token and does nothing once that token
 * is replaced.
 */
#include "game/services/GoalProgressReporter.h"

#include <optional>

#include "game/online/TrackService.h"
#include "game/services/BossFightMode.h"
#include "game/services/CashCollectionMode.h"
#include "game/services/GoalService.h"
#include "game/services/GoalSubItem.h"

namespace game {

void GoalProgressReporter::Initialize() {
  // Replacing the token expires the weak references held by earlier handlers. Only its lifetime
  // matters; the value 0 is not read.
  _live = std::make_shared<int>(0);
  const std::weak_ptr<int> live = _live;
  GoalService& goals = GoalService::Instance();
  ReportGoalsFinished(goals.ActiveGoalSubItems());
  // A refresh builds new goal items, so each needs its own subscription; the change event delivers
  // them.
  goals.OnActiveGoalSubItemsChanged.Add([this, live](const std::vector<GoalSubItem*>& items) {
    if (!live.expired()) {
      ReportGoalsFinished(items);
    }
  });
  ReportGoalAssociate(goals.GoalAssociateMode());
  goals.OnGoalAssociateUpdate.Add([this, live](IGoalAssociate& mode) {
    if (!live.expired()) {
      ReportGoalAssociate(mode);
    }
  });
}

// The handlers live in the goals' and the modes' own events, so they end with their sources.
void GoalProgressReporter::ReportGoalsFinished(const std::vector<GoalSubItem*>& goals) {
  for (GoalSubItem* goal : goals) {
    goal->OnTheGoalFinished.Add([live = std::weak_ptr<int>(_live)](GoalSubItem&) {
      if (!live.expired()) {
        TrackService::Instance().LogOnGoalFinished();
      }
    });
  }
}

void GoalProgressReporter::ReportGoalAssociate(IGoalAssociate& mode) {
  const std::weak_ptr<int> live = _live;
  if (auto* bossFight = dynamic_cast<BossFightMode*>(&mode)) {
    // The raw mode pointer is held by a handler inside that mode's own event, so it does not
    // outlive the mode. The mode raises its count before the event, so the reported number
    // includes the goal just completed.
    mode.OnBossFightBreakpointReached.Add([live, bossFight] {
      if (!live.expired()) {
        TrackService::Instance().OnBossFightBreakpointReached(bossFight->ReachedGoalCount(),
                                                              bossFight->RequireReachGoalCount());
      }
    });
  } else if (auto* cashCollection = dynamic_cast<CashCollectionMode*>(&mode)) {
    mode.OnCashRequirementBreakpointReached.Add([live, cashCollection](const std::optional<RewardItem>&) {
      if (!live.expired()) {
        TrackService::Instance().OnCashRequirementBreakpointReached(
            cashCollection->ReachedCashRequirementBreakpointCount());
      }
    });
  }
}

}  // namespace game
