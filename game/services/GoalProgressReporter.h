#pragma once

#include <memory>
#include <vector>

#include "game/core/Singleton.h"

namespace game {

class GoalSubItem;
class IGoalAssociate;

// Reports the goals' progress to the tracker: every finished goal, and the breakpoints of the
// season goal mode in play (the boss fight's or the event town's cash thresholds). Main thread.
class GoalProgressReporter : public Singleton<GoalProgressReporter> {
 public:
  // Once the goals are built. A second call (a soft restart) replaces the subscriptions of the
  // first, so each goal and breakpoint is reported once.
  void Initialize();

 private:
  void ReportGoalsFinished(const std::vector<GoalSubItem*>& goals);
  void ReportGoalAssociate(IGoalAssociate& mode);

  // Renewed by each Initialize: handlers of an earlier start stay on their sources but go quiet.
  std::shared_ptr<int> _live;
};

}  // namespace game
