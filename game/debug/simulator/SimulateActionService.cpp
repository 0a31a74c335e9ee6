/*
 * Drives the autoplay from a timer on the game clock. Start() resets the session and schedules the
 * tick; each tick either changes the followed goal or runs the action list built for it.
 * PopulateActionByGoal() turns a goal's type and parameter text into that list, and a claim action
 * is appended at the end. A goal is dropped when it is claimed, gone from the goal service or
 * stalled, and stalled ones are remembered in leftGoals so they are not picked again. Stop() may
 * be called from inside an action, which is why the tick keeps checking _isActive.
 */
#include "game/debug/simulator/SimulateActionService.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <string>

#include "engine/core/StringFormat.h"
#include "game/core/DataManager.h"
#include "game/core/TimeSpan.h"
#include "game/core/TimerService.h"
#include "game/debug/DebugText.h"
#include "game/debug/simulator/BusinessActions.h"
#include "game/debug/simulator/CollectBoxAction.h"
#include "game/debug/simulator/CurrencyActions.h"
#include "game/debug/simulator/CustomerActions.h"
#include "game/debug/simulator/SimulationRecord.h"
#include "game/debug/simulator/UpgradeActions.h"
#include "game/economy/Business.h"
#include "game/economy/BusinessService.h"
#include "game/economy/CharacterService.h"
#include "game/economy/EconomyContext.h"
#include "game/guide/GuideService.h"
#include "game/player/UserData.h"
#include "game/services/GoalService.h"
#include "game/services/GoalSubItem.h"
#include "game/ui/ScreenManager.h"

namespace game::Simulate {
namespace {

using Actions = std::vector<std::unique_ptr<BaseSimulateAction>>;

// The text is a format string whose {0} becomes the goal id.
void LogGoal(int goalId, const char* text) { SimulationRecord::Log(engine::Format(text, goalId)); }

// The map business of a goal's id text, logged when there is none.
Business* MapBusinessOf(int goalId, const std::string& idText) {
  const std::optional<int> id = ParseWholeNumber(idText);
  if (!id) {
    LogGoal(goalId, "Goal {0} 参数格式配置错误");
    return nullptr;
  }
  Business* business = BusinessService::Instance().FindBusinessInMapById(*id);
  if (!business) {
    SimulationRecord::Log(engine::Format("Goal {0} 没有对应的产业ID {1}", goalId, *id));
  }
  return business;
}

void BuildAll(Actions& actions, const std::vector<Business*>& businesses) {
  for (Business* business : businesses) {
    // These builds are queued ahead of the customer actions, which run in list order and consider
    // built businesses only.
    actions.push_back(std::make_unique<BuildBusinessCheatAction>(*business));
  }
}

void DistributedUpgrades(Actions& actions, const std::vector<IUpgradeable*>& items, int target) {
  // The plan holds absolute levels worked out once, when the goal is taken up; later ticks work
  // toward those levels and do not plan again.
  for (const auto& [item, level] : SimulateActionService::PlanDistributedUpgrades(items, target)) {
    actions.push_back(std::make_unique<UpgradeCardCheatAction>(*item, level));
  }
}

std::vector<IUpgradeable*> AllCards() {
  std::vector<IUpgradeable*> items;
  for (GalleryBusiness* card : BusinessService::Instance().AllGalleryBusinesses()) {
    // A vector of GalleryBusiness pointers does not convert to a vector of IUpgradeable pointers,
    // so each pointer is converted on its own.
    items.push_back(card);
  }
  return items;
}

std::vector<IUpgradeable*> AllCharacters() {
  std::vector<IUpgradeable*> items;
  for (Character* character : CharacterService::Instance().AllCharacters()) {
    items.push_back(character);
  }
  return items;
}

}  // namespace

std::vector<std::pair<IUpgradeable*, int>> SimulateActionService::PlanDistributedUpgrades(
    const std::vector<IUpgradeable*>& items, int target) {
  // The highest level among all items, locked ones included, is the level the first pass fills up
  // to.
  int top = 0;
  for (IUpgradeable* item : items) {
    top = std::max(top, item->GetCurrentLevel());
  }
  // Maps each planned item to its final level, while s sums the upgrades handed out so far. A
  // target of 0 or less leaves both passes idle and the plan empty.
  std::map<IUpgradeable*, int> planned;
  int s = 0;
  for (IUpgradeable* item : items) {
    if (s >= target) {
      break;
    }
    if (item->IsUnlocked() && item->GetCurrentLevel() < top) {
      // An item gets no more than what is left of the target. At top level 3 with 10 upgrades to
      // give, an item at level 1 takes 2 and one at level 2 takes 1, which leaves 7.
      const int n = std::min(target - s, top - item->GetCurrentLevel());
      planned[item] = item->GetCurrentLevel() + n;
      s += n;
    }
  }
  if (s < target && !items.empty()) {
    // The empty check above keeps this from dividing by zero. The step is always at least 1, so
    // the pass moves on even when fewer upgrades are left than there are items. With 7 left for
    // three items the step is 7 / 3 + 1 = 3: items at level 3 go to 6, and s ends at 12 for a
    // target of 10.
    const int d = (target - s) / static_cast<int>(items.size()) + 1;
    for (IUpgradeable* item : items) {
      if (s >= target) {
        break;
      }
      if (item->IsUnlocked()) {
        const auto found = planned.find(item);
        // Builds on the level from the first pass when there is one, so the step adds to that
        // catch-up instead of replacing it.
        planned[item] = (found != planned.end() ? found->second : item->GetCurrentLevel()) + d;
        s += d;
      }
    }
  }
  std::vector<std::pair<IUpgradeable*, int>> plan;
  // The map is ordered by pointer value, so the plan is rebuilt by walking items to keep the
  // caller's order.
  for (IUpgradeable* item : items) {
    if (const auto found = planned.find(item); found != planned.end()) {
      plan.emplace_back(item, found->second);
    }
  }
  return plan;
}

// [Session]

void SimulateActionService::Start(const SimulateConfig& startConfig) {
  // The tutorial would stop the autoplay on every step: it stays off for the run.
  GuideService::Instance().SetGuideSwitch(false);
  config = startConfig;
  _runningActions.clear();
  completeTaskInSession = 0;
  _curTraceGoal.reset();
  // Makes the first tick choose a goal, as there is no followed goal yet whose end could trigger
  // the choice.
  _switchGoal = true;
  if (TimerService* timer = EconomyContext::Current().timer.Get()) {
    const DateTime now = timer->UtcNow();
    cheatTask = timer->AddTimerTask(now, now + TimeSpan::FromSeconds(config.ActionInterval),
                                    [this] { TimerScheduledCallback(); }, true);
  } else {
    SimulationRecord::Log("[Simulator] no game clock; nothing runs");
  }
  _isActive = true;
}

void SimulateActionService::Stop() {
  // Cleared before anything else is torn down: a tick that is in the middle of its action loop
  // sees it and leaves, and a late tick returns at once. The completed count and leftGoals are
  // kept, so CompletedGoals() still answers after the stop.
  _isActive = false;
  if (TimerService* timer = EconomyContext::Current().timer.Get(); timer && cheatTask) {
    timer->CancelTimerTask(cheatTask);
  }
  cheatTask.reset();
  _runningActions.clear();
  _curTraceGoal.reset();
}

void SimulateActionService::TimerScheduledCallback() {
  if (!_isActive) {
    return;
  }
  // A tick that changes goals runs no actions; the new list has its first turn on the next tick.
  if (_switchGoal || TracedGoalDone()) {
    // The old goal has to be closed first, because StartTrackGoal() overwrites the action list and
    // the id that the closing log line prints.
    EndTrackGoal();
    StartTrackGoal(config.FollowGoalType);
    _switchGoal = false;
    return;
  }
  GoalService& goals = GoalService::Instance();
  for (GoalSubItem* goal : goals.ActiveGoalSubItems()) {
    SimulationRecord::Log(engine::Format("{0} 任务:{1} id:{2} 进度 {3}/{4}", GoalLibName(goal->TheGoalLib()),
                                         goal->GoalItemConfig().GoalID(), goal->DisplayName(), goal->CurrentProgress(),
                                         goal->MaxProgress()));
  }
  // An action may end the session (the boss reward's season change): the list is then gone.
  for (std::size_t i = 0; _isActive && i < _runningActions.size(); ++i) {
    // The loop reads the list's size again on every pass, so it also ends if an action stops the
    // session and starts a new one, which empties the list. The reference must not be used after
    // Perform() for the same reason.
    BaseSimulateAction& action = *_runningActions[i];
    action.Refresh();
    if (action.available) {
      action.Perform();
    }
  }
  // Runs after the actions, so guides and dialogs they may have opened do not stay in the way of
  // the next tick.
  GuideService::Instance().CloseGuide();
  ScreenManager::Instance().CloseAllDialogs();
}

bool SimulateActionService::TracedGoalDone() {
  if (!_curTraceGoal) {
    return false;
  }
  GoalSubItem* traced = GoalService::Instance().GetGoalSubItem(*_curTraceGoal);
  // A goal the service no longer knows counts as completed, just like one marked as claimed.
  if (!traced || traced->GoalData()->HasClaimed()) {
    ++completeTaskInSession;
    // Copied to the record because FinishLog() prints the number from there.
    SimulationRecord::completedGoals = completeTaskInSession;
    return true;
  }
  const double progress = traced->CurrentProgress();
  // Progress has to beat the best value seen so far. After 4 and 6, readings of 5 and 6 are both
  // stalled ticks, so going back and forth does not keep a goal alive. The comparison must come
  // before the next line raises that best value, or no progress would ever be noticed.
  stalledTicks = progress > tracedProgress ? 0 : stalledTicks + 1;
  tracedProgress = std::max(tracedProgress, progress);
  // A goal that is ready to claim is not given up however long it stands still, since its progress
  // may have nowhere left to go.
  if (stalledTicks < MaxStalledTicks || traced->CanClaimGoal()) {
    return false;
  }
  SimulationRecord::Log(engine::Format("[Simulator] 任务 {0} 无法推进 {1}/{2}，跳过", *_curTraceGoal, progress,
                                       traced->MaxProgress()));
  // StartTrackGoal() skips the ids in this set; without it the next choice could land on the same
  // stuck goal.
  leftGoals.insert(*_curTraceGoal);
  return true;
}

void SimulateActionService::EndTrackGoal() {
  _runningActions.clear();
  if (_curTraceGoal) {
    SimulationRecord::Log("结束追踪任务 " + std::to_string(*_curTraceGoal));
  }
  _curTraceGoal.reset();
}

void SimulateActionService::StartTrackGoal(GoalLib lib) {
  GoalService& goals = GoalService::Instance();
  GoalSubItem* goal = nullptr;
  // Tries the wanted list first and then each lower one down to Easy, stopping at the first goal
  // that is neither claimed nor left. Starting at Hard, the order is Hard, Medium, Easy if the
  // values follow one another that way.
  for (int l = static_cast<int>(lib); !goal && l >= static_cast<int>(GoalLib::Easy); --l) {
    GoalSubItem* candidate = goals.GetGoalSubItemByLib(static_cast<GoalLib>(l));
    if (candidate && !candidate->GoalData()->HasClaimed() && !leftGoals.contains(candidate->GoalItemConfig().GoalID())) {
      goal = candidate;
    }
  }
  if (!goal) {
    SimulationRecord::Log("当前无可用任务");
    return;
  }
  _runningActions = PopulateActionByGoal(*goal);
  // Goes last, so a goal the earlier actions complete can be claimed in the same tick. For a goal
  // that is already ready the list before it is empty and this is the only action.
  _runningActions.push_back(std::make_unique<ClaimGoalAction>());
  // The id is kept rather than the pointer, and the goal is looked up again on each tick, so a
  // goal that has disappeared is seen as null.
  _curTraceGoal = goal->GoalItemConfig().GoalID();
  // The starting progress is the mark to beat, so progress made before the goal was followed does
  // not count as movement.
  tracedProgress = goal->CurrentProgress();
  stalledTicks = 0;
  SimulationRecord::Log("开始追踪任务 " + std::to_string(*_curTraceGoal));
}

// [Actions of a goal]

Actions SimulateActionService::PopulateActionByGoal(GoalSubItem& goal) {
  Actions actions;
  if (goal.CanClaimGoal()) {
    return actions;
  }
  BusinessService& businesses = BusinessService::Instance();
  const int goalId = goal.GoalItemConfig().GoalID();
  // Parts are separated by '#', and their meaning depends on the goal type. For a customer goal,
  // 3#25 is business id 3 and 25 customers. A parameter that cannot be used leaves the list empty,
  // and the goal is then dropped by the stall check unless it advances by other means.
  const std::vector<std::string> p = SplitAt(goal.GoalItemConfig().Parameter(), '#');
  const int target = UserData::ToWholeNumber(goal.MaxProgress());
  const std::vector<Business*> map = businesses.ActiveBusinessesInMap();
  switch (goal.GoalItemConfig().GoalType()) {
    case GoalType::BusinessBuild:
      if (Business* business = MapBusinessOf(goalId, p[0])) {
        actions.push_back(std::make_unique<BuildBusinessCheatAction>(*business));
      }
      break;
    case GoalType::BusinessCollection: {
      if (p.size() < 2) {
        LogGoal(goalId, "Goal {0} 没有配置对应的收益收集次数");
        break;
      }
      const std::optional<int> id = ParseWholeNumber(p[0]);
      const std::optional<int> times = ParseWholeNumber(p[1]);
      Business* business = id ? businesses.FindBusinessInMapById(*id) : nullptr;
      if (!id || !business) {
        LogGoal(goalId, "Goal {0} 对应的收益收集产业配置错误");
      } else if (!times) {
        LogGoal(goalId, "Goal {0} 对应的收益收集次数配置格式错误");
      } else {
        // A business that is not built yet has nothing to collect.
        actions.push_back(std::make_unique<BuildBusinessCheatAction>(*business));
        actions.push_back(std::make_unique<CollectBusinessAction>(*business, *times));
      }
      break;
    }
    case GoalType::BusinessAutoCollection:
      if (Business* business = MapBusinessOf(goalId, p[0])) {
        actions.push_back(std::make_unique<BuildBusinessCheatAction>(*business));
        actions.push_back(std::make_unique<AutomateBusinessCheatAction>(*business));
      }
      break;
    case GoalType::TheBusinessCustomerRequirement: {
      if (p.size() < 2) {
        LogGoal(goalId, "Goal {0} 没有配置对应的顾客人数");
        break;
      }
      const std::optional<int> id = ParseWholeNumber(p[0]);
      const std::optional<int> count = ParseWholeNumber(p[1]);
      Business* business = id ? businesses.FindBusinessInMapById(*id) : nullptr;
      if (!id || !business) {
        LogGoal(goalId, "Goal {0} 对应的产业id配置格式错误");
      } else if (!count) {
        LogGoal(goalId, "Goal {0} 对应的顾客人数配置格式错误");
      } else {
        // The build has to come first, because the customer action does nothing for a business
        // that is not built.
        actions.push_back(std::make_unique<BuildBusinessCheatAction>(*business));
        actions.push_back(std::make_unique<AddCustomersOneBusinessCheatAction>(*business, *count));
      }
      break;
    }
    case GoalType::BusinessesCustomerRequirement: {
      const std::optional<int> n = ParseWholeNumber(p[0]);
      const std::optional<int> count = p.size() > 1 ? ParseWholeNumber(p[1]) : std::nullopt;
      if (!n || !count) {
        LogGoal(goalId, "Goal {0} 配置参数错误");
        break;
      }
      // Takes the first n businesses, or all of them when the map has fewer. The max turns a
      // negative n into 0; converted to size_t directly it would become a huge number and select
      // the whole map.
      BuildAll(actions, std::vector<Business*>(map.begin(), map.begin() + std::min<std::size_t>(map.size(), std::max(0, *n))));
      actions.push_back(std::make_unique<AddCustomersOfManyCheatAction>(*n, *count));
      break;
    }
    case GoalType::TotalCustomerRequirement:
      if (const std::optional<int> total = ParseWholeNumber(p[0])) {
        BuildAll(actions, map);
        actions.push_back(std::make_unique<AddCustomersTotalAction>(*total));
      }
      break;
    case GoalType::MilestoneTotalRequirement:
      if (const std::optional<int> count = ParseWholeNumber(p[0])) {
        BuildAll(actions, map);
        actions.push_back(std::make_unique<AddCustomersForMilestoneAction>(*count));
      }
      break;
    case GoalType::MoneyCollection:
      // Passes the maximum as the double it is, not the whole number in target.
      actions.push_back(std::make_unique<CollectMoneyCheatAction>(goal.MaxProgress()));
      break;
    case GoalType::TheBusinessUpgradeRequirement: {
      const std::optional<int> id = ParseWholeNumber(p[0]);
      GalleryBusiness* card = id ? businesses.FindBusinessInGalleryById(*id) : nullptr;
      if (!card) {
        LogGoal(goalId, "Goal {0} 参数配置错误");
      } else {
        actions.push_back(std::make_unique<UpgradeBusinessCheatAction>(*card, target));
      }
      break;
    }
    case GoalType::BusinessUpgradeTimes:
      DistributedUpgrades(actions, AllCards(), target);
      break;
    case GoalType::TheCharacterUpgradeRequirement: {
      const std::optional<int> id = ParseWholeNumber(p[0]);
      Character* character = id ? CharacterService::Instance().FindCharacterById(*id) : nullptr;
      if (!character) {
        LogGoal(goalId, "Goal {0} 参数配置错误");
      } else {
        actions.push_back(std::make_unique<UpgradeCharacterCheatAction>(*character, target));
      }
      break;
    }
    case GoalType::CharacterUpgradeTimes:
      DistributedUpgrades(actions, AllCharacters(), target);
      break;
    case GoalType::CardCollection:
      actions.push_back(std::make_unique<CollectCardCheatAction>(target));
      break;
    case GoalType::ColaSpend:
      actions.push_back(std::make_unique<SpendColaCheatAction>(target));
      break;
    case GoalType::ColaCollection:
      actions.push_back(std::make_unique<CollectColaCheatAction>(target));
      break;
    case GoalType::PropPurchase: {
      const std::optional<int> id = ParseWholeNumber(p[0]);
      if (const BoxConfig* box = id ? DataManager::Instance().FindStoreBoxItemConfigById(*id) : nullptr) {
        actions.push_back(std::make_unique<CollectBoxAction>(box->BoxType()));
      }
      break;
    }
    case GoalType::BusinessesUpgradeRequirement: {
      const std::optional<int> count = ParseWholeNumber(p[0]);
      const std::optional<int> level = p.size() > 1 ? ParseWholeNumber(p[1]) : std::nullopt;
      if (!count || !level) {
        break;
      }
      // The goal counts the cards of the map's businesses.
      int k = 0;
      for (Business* business : map) {
        GalleryBusiness* card = businesses.FindBusinessInGalleryById(business->BusinessID());
        // Cards already at the level count toward the goal, so the next loop plans only the
        // remainder.
        k += card && card->GetCurrentLevel() >= *level ? 1 : 0;
      }
      for (Business* business : map) {
        GalleryBusiness* card = businesses.FindBusinessInGalleryById(business->BusinessID());
        if (k >= *count) {
          break;
        }
        if (card && card->GetCurrentLevel() < *level) {
          actions.push_back(std::make_unique<BuildBusinessCheatAction>(*business));
          actions.push_back(std::make_unique<UpgradeBusinessCheatAction>(*card, *level));
          // Counts the planned card as if it were done. For count 3, level 5 and cards at 5, 2, 6
          // and 1, k starts at 2, the card at 2 is planned, and the loop stops before the card at
          // 1.
          ++k;
        }
      }
      break;
    }
    // These types get no actions of their own, so the claim action is all that runs while such a
    // goal is followed.
    case GoalType::TradeTimes:
    case GoalType::None:
      break;
  }
  return actions;
}

}  // namespace game::Simulate
