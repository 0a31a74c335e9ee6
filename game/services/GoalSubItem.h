#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "game/core/config/GoalItemConfig.h"
#include "game/player/GoalData.h"
#include "game/services/GoalSubItemState.h"

namespace game {

class RewardInfo;

// The active goal of one goal list: its definition over the list's saved slot, its target, its
// progress and its description. Main thread only.
class GoalSubItem {
 public:
  explicit GoalSubItem(std::shared_ptr<game::GoalData> goalData);

  const game::GoalItemConfig& GoalItemConfig() const { return _goalItemConfig; }
  // Stores the definition and reads its target and description by type.
  void SetGoalItemConfig(const game::GoalItemConfig& config);
  const std::shared_ptr<game::GoalData>& GoalData() const { return _goalData; }
  int TheBusinessId() const { return _theBusinessId; }
  int TheCharacterId() const { return _theCharacterId; }
  GoalLib TheGoalLib() const { return _goalLib; }
  void SetTheGoalLib(GoalLib lib) { _goalLib = lib; }
  bool IsCrossedGoal() const { return _isCrossedGoal; }
  void SetIsCrossedGoal(bool crossed) { _isCrossedGoal = crossed; }
  bool IsSubGoalFinished() const { return _isAllGoalOfTheItemFinished; }
  const std::string& DisplayName() const { return _desc; }

  // The reward drawn for this goal, none before the first draw; a new goal drops it.
  const std::shared_ptr<RewardInfo>& DrawnReward() const { return _drawnReward; }
  void SetDrawnReward(std::shared_ptr<RewardInfo> reward) { _drawnReward = std::move(reward); }

  double CurrentProgress() const;
  double MaxProgress() const { return _maxProgress; }
  bool CanClaimGoal() const;
  // One state event per call.
  void UpdateState();
  void Claim();
  void Finish(bool hasMore);
  void Reset();
  void ActiveNextGoal(const game::GoalItemConfig& config, bool isCrossed);

  engine::Event<GoalSubItem&, GoalSubItemState> OnGoalStateChanged;
  engine::Event<GoalSubItem&> OnTheGoalFinished;
  engine::Event<GoalSubItem&> OnNextGoalActived;

 private:
  // The fixed cash target of a money goal, computed once from the map's revenue.
  void ReadMoneyTarget();

  game::GoalItemConfig _goalItemConfig;
  std::shared_ptr<game::GoalData> _goalData;
  int _theBusinessId = 0;
  int _theCharacterId = 0;
  double _maxProgress = 1;
  std::string _desc;
  std::shared_ptr<RewardInfo> _drawnReward;
  GoalLib _goalLib = GoalLib::Non;
  bool _isCrossedGoal = false;
  bool _isAllGoalOfTheItemFinished = false;
};

}  // namespace game
