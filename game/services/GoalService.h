#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/core/Singleton.h"
#include "game/core/config/GoalItemConfig.h"
#include "game/services/GoalSubItem.h"
#include "game/services/IGoalAssociate.h"
#include "game/services/RewardConfirmedAction.h"

namespace game {

class Business;
class IUpgradeable;

// The three goal lists of the town in play: their active goals, the progress hooks that the
// player state and the services call, the claim and the turn to the next goal, borrowing
// between lists, and the season goal mode. Main thread only.
//
// A handler of a goal's event may rebuild the goals (a season move, a town switch): a walk over
// the goals or a claim under way goes on with the goals over the same saved slots, and ends for
// a list whose slot was replaced.
class GoalService : public Singleton<GoalService> {
 public:
  GoalService();

  // Start-up, after the businesses and characters: the goals, then the progress subscriptions.
  void Initialize();
  void RefreshActiveGoalSubItems();
  // Fills the player data's and the economy's goal and reward slots and subscribes to the map.
  void RegisterUpdateCallback();
  void HandleOnContentChanged() { RefreshActiveGoalSubItems(); }
  void HandleActiveBusinessesChanged(const std::vector<Business*>& businesses);

  // Content mode 0 is the main town's boss fight, anything else the event town's cash thresholds.
  void ChangeGoalAssociateMode(int contentMode);
  IGoalAssociate& GoalAssociateMode() { return *_goalAssociateMode; }

  GoalSubItem* GetGoalSubItemByLib(GoalLib lib) const;
  GoalSubItem* GetGoalSubItem(int goalId) const;
  const std::vector<GoalSubItem*>& ActiveGoalSubItems() const { return _activeGoalSubItems; }
  // Drawn once per goal, so that the slot, the dialog and the claim show and credit the same.
  std::shared_ptr<RewardInfo> GetGoalReward(GoalSubItem& item) const;
  // Hands the reward and its claim to the action; the claim pays once. Always true.
  bool TryClaimGoal(GoalSubItem& item, const RewardConfirmedAction& rewardConfirmedAction);

  // [Progress hooks]
  void OnCashObtained(double amount);
  void OnColaObtained(int amount);
  void OnColaSpend(int amount);
  void OnCardObtained(int amount);
  void OnMilestoneFinished();
  void OnBusinessCollection(Business& business);
  void OnUpgradeableUpgraded(IUpgradeable& item);
  // The store box id of a claimed store box.
  void OnBuyProp(int propId);
  void OnCompleteTrade();
  void OnStoreBoxOpened();
  void OnBusinessStateChanged();

  // The description format of a goal type, from the interface's texts, filled at start-up;
  // while it is empty the goals have no descriptions.
  std::function<std::string(GoalType)> goalDescFormat;

  engine::Event<GoalLib> OnAllGoalsOfTheLibFinished;
  engine::Event<const std::vector<GoalSubItem*>&> OnActiveGoalSubItemsChanged;
  engine::Event<IGoalAssociate&> OnGoalAssociateUpdate;

 private:
  std::shared_ptr<GoalSubItem> GenerateGoalItem(GoalLib lib);
  const std::shared_ptr<GoalSubItem>& ItemOf(GoalLib lib) const;
  // The list's item while it stands over that slot, shared so that it outlives a rebuild from
  // one of its own events; none once the list has another slot or no item.
  std::shared_ptr<GoalSubItem> ItemOver(GoalLib lib, const std::shared_ptr<GoalData>& slot) const;
  // Visits the active goals present at the call, each while its list keeps its slot.
  template <class Visit>
  void ForEachActiveGoal(Visit visit);
  // param is a business id or a store box id where the type needs one.
  void OnGoalUpdate(GoalType goalType, double amount, int param, bool notExactlyGoalType);
  bool TryTrunToNextGoal(const GoalSubItem& item, const GoalItemConfig*& definition, bool& isCrossed);
  const GoalItemConfig* FindCrossedItemConfig(const GoalSubItem& crossingSubItem);
  // The index of the last goal borrowed from the list, -1 while none. Kept in the list's saved
  // slot, so that a restart never offers a borrowed goal again.
  int CrossedOffset(GoalLib lib) const;
  void SetCrossedOffset(GoalLib lib, int index);
  void RebuildActiveList();
  void RunClaim(GoalLib lib, int goalId, const std::shared_ptr<RewardInfo>& reward);

  std::shared_ptr<GoalSubItem> _easyGoalSubItem;
  std::shared_ptr<GoalSubItem> _mediumGoalSubItem;
  std::shared_ptr<GoalSubItem> _hardGoalSubItem;
  std::vector<GoalSubItem*> _activeGoalSubItems;
  std::unique_ptr<IGoalAssociate> _goalAssociateMode;
  // A second start (a soft restart) replaces the subscription instead of adding one.
  engine::Event<const std::vector<Business*>&>::Token _activeBusinessesToken = 0;
  engine::Event<>::Token _storeBoxOpenedToken = 0;
};

}  // namespace game
