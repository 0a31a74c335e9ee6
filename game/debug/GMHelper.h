#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/core/Singleton.h"

namespace game {

class GoalSubItem;
class IUpgradeable;
class UserData;

// The developer's season skip and goal auto-completion: plays a season's goals by doing what
// each asks, topping up whatever currency the action lacks, and claims every reward at once.
// Every loop is capped; a goal that makes no progress is logged and left. Main thread only.
class GMHelper : public Singleton<GMHelper> {
 public:
  // The game manager's season moves, which the app hands over at start-up; an empty slot
  // leaves the season as it is.
  struct SeasonMoves {
    std::function<void()> enterNextSeason;
    std::function<void(int seasonIndex)> enterSeason;
  };
  static SeasonMoves& Moves();

  // Most passes over the active goals while a season is played, and most runs of one
  // goal's action; runs in a row that leave a goal's progress where it was before it is left.
  static constexpr int MaxSeasonPasses = 2000;
  static constexpr int MaxActionRuns = 500;
  static constexpr int MaxStalledRuns = 5;

  // Plays every season up to the target (capped at the last), or goes straight back to it.
  void GoToSeason(int gotoSeasonIndex);
  // Plays the current season's goals until the boss goal is reached; the boss is left.
  void FinishCurrentSeason();
  // Claims goals until the boss goal is reached or none can be finished; always true.
  bool SimulatorSeasonGoal();
  // Finishes one goal by its kind: true when it is to be claimed now.
  bool TryFinishGoalItem(GoalSubItem& goalSubItem);

  bool TryBuildBusiness(int buildBusinessId);
  bool TryCollectFromBusiness(int businessId, int times);
  bool TryAutoCollectBusiness(int businessId);
  bool TryAddCustomerForOneBusiness(int businessId);
  bool TryAddCustomerForBusinesses(int requireCount);
  bool TryUpgrade(IUpgradeable& upgradeable);
  bool UpgradeRequirement(const std::vector<IUpgradeable*>& allUpgradeables);
  bool TryAddCard();
  // Buys and opens a gold box: false while the gold box is locked.
  bool TryOpenGoldBox();
  // Runs the action until the goal can be claimed: false when a run fails, the runs are used
  // up, or several runs in a row leave the goal's progress unchanged.
  bool LoopActionUntilFinish(GoalSubItem& goalSubItem, const std::function<bool()>& action);

 private:
  static UserData* User();
  static void Claim(GoalSubItem& goalSubItem);
  static void ClaimBossReward();
  static int CurrentSeason();
};

}  // namespace game
