#pragma once

#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "game/core/Singleton.h"
#include "game/core/config/GoalLib.h"
#include "game/debug/simulator/BaseSimulateAction.h"
#include "game/debug/simulator/SimulateConfig.h"

namespace game {
class GoalSubItem;
class IUpgradeable;
class TimerTask;
}  // namespace game

namespace game::Simulate {

// The autoplay's tick on the game clock: it follows one goal at a time with the actions that
// make it progress, and claims what is ready. A followed goal that makes no progress for
// MaxStalledTicks ticks is logged and left for the rest of the season. Main thread only.
class SimulateActionService : public Singleton<SimulateActionService> {
 public:
  static constexpr int MaxStalledTicks = 30;

  void Start(const SimulateConfig& config);
  void Stop();
  bool IsActive() const { return _isActive; }
  int CompletedGoals() const { return completeTaskInSession; }
  // A new season: the goals left in the last one count again.
  void ForgetLeftGoals() { leftGoals.clear(); }

  void TimerScheduledCallback();
  // The actions that make the goal progress, none when it is ready.
  static std::vector<std::unique_ptr<BaseSimulateAction>> PopulateActionByGoal(GoalSubItem& goal);
  // Upgrades of a count-of-upgrades goal spread over the items, in their order: the lower ones
  // first brought to the top level, then the rest of the target in even steps over every
  // unlocked item. Each planned item with its level.
  static std::vector<std::pair<IUpgradeable*, int>> PlanDistributedUpgrades(const std::vector<IUpgradeable*>& items,
                                                                            int target);

 private:
  void StartTrackGoal(GoalLib lib);
  void EndTrackGoal();
  // The traced goal was claimed, or has made no progress for too long.
  bool TracedGoalDone();

  SimulateConfig config;
  bool _isActive = false;
  bool _switchGoal = false;
  std::optional<int> _curTraceGoal;
  std::vector<std::unique_ptr<BaseSimulateAction>> _runningActions;
  std::shared_ptr<TimerTask> cheatTask;
  int completeTaskInSession = 0;
  double tracedProgress = 0;
  int stalledTicks = 0;
  std::set<int> leftGoals;
};

}  // namespace game::Simulate
