/*
 * Keeps one goal each for the easy, medium and hard lists, feeds game events into their progress
 * and moves a claimed goal on to its successor. Goal items are built over saved slots, and the
 * active list holds raw pointers to the unfinished ones. Events arrive through hooks that
 * RegisterUpdateCallback installs, and end in OnGoalUpdate or in a plain retest. A list that has
 * run out borrows goals from another one, whose saved offset records how far it has been lent.
 * Handlers may rebuild the goals at many points, so longer operations find their item again by
 * list and slot.
 */
#include "game/services/GoalService.h"

#include <algorithm>
#include <array>

#include "game/core/DataManager.h"
#include "game/economy/Business.h"
#include "game/economy/BusinessService.h"
#include "game/economy/EconomyContext.h"
#include "game/player/UserData.h"
#include "game/services/AwardText.h"
#include "game/services/BossFightMode.h"
#include "game/services/CashCollectionMode.h"
#include "game/services/EventBus.h"
#include "game/services/RewardUtils.h"
#include "game/services/shop/ShopService.h"

namespace game {

namespace {

// The order is also the order in which lists are tried as lenders, and the size bounds the
// snapshot taken by ForEachActiveGoal.
constexpr std::array<GoalLib, 3> FullLibs{GoalLib::Easy, GoalLib::Medium, GoalLib::Hard};

// Null without a user; callers take that as a list without a goal.
std::shared_ptr<GoalData> Slot(GoalLib lib) {
  UserData* user = EconomyContext::Current().userData;
  return user ? user->CurrentUserVariedData()->GetGoalDataByLib(lib) : nullptr;
}

// The index of a definition in its own list; -1 when it is not there.
int IndexInOwnList(const GoalItemConfig& config) {
  const std::vector<GoalItemConfig>* list = DataManager::Instance().FindGoalConfigsByLib(config.GoalLib());
  if (!list) {
    return -1;
  }
  for (std::size_t i = 0; i < list->size(); ++i) {
    if ((*list)[i].GoalID() == config.GoalID()) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

}  // namespace

// Starting with the boss fight mode means there is a mode to call before ChangeGoalAssociateMode
// first runs.
GoalService::GoalService() : _goalAssociateMode(std::make_unique<BossFightMode>()) {}

void GoalService::Initialize() {
  // The goals are built first, so the callbacks installed next find them in place.
  RefreshActiveGoalSubItems();
  RegisterUpdateCallback();
}

// [Building]

int GoalService::CrossedOffset(GoalLib lib) const {
  const auto slot = Slot(lib);
  return slot ? slot->CrossedGoalOffset() : -1;
}

void GoalService::SetCrossedOffset(GoalLib lib, int index) {
  if (const auto slot = Slot(lib)) {
    slot->SetCrossedGoalOffset(index);
  }
}

const std::shared_ptr<GoalSubItem>& GoalService::ItemOf(GoalLib lib) const {
  // The function returns a reference, so other list values need an empty pointer that outlives the
  // call.
  static const std::shared_ptr<GoalSubItem> none;
  switch (lib) {
    case GoalLib::Easy: return _easyGoalSubItem;
    case GoalLib::Medium: return _mediumGoalSubItem;
    case GoalLib::Hard: return _hardGoalSubItem;
    default: return none;
  }
}

// Finds the list's current item only if it still stands over the given slot; null after a rebuild
// that brought another slot, as when the town or season changes. The returned pointer shares
// ownership, which keeps the item alive while handlers run.
std::shared_ptr<GoalSubItem> GoalService::ItemOver(GoalLib lib, const std::shared_ptr<GoalData>& slot) const {
  const std::shared_ptr<GoalSubItem>& item = ItemOf(lib);
  return item && item->GoalData() == slot ? item : nullptr;
}

// Visits the unfinished goals and tolerates visits that replace them: a goal rebuilt over the same
// slot is visited as its new item, and one whose slot is gone or which has finished meanwhile is
// skipped.
template <class Visit>
void GoalService::ForEachActiveGoal(Visit visit) {
  // Fixed at the start by list and slot: a visit may rebuild the goals.
  std::array<std::pair<GoalLib, std::shared_ptr<GoalData>>, FullLibs.size()> goals;
  std::size_t count = 0;
  for (GoalSubItem* item : _activeGoalSubItems) {
    goals[count++] = {item->TheGoalLib(), item->GoalData()};
  }
  for (std::size_t i = 0; i < count; ++i) {
    if (const std::shared_ptr<GoalSubItem> item = ItemOver(goals[i].first, goals[i].second);
        item && !item->IsSubGoalFinished()) {
      visit(*item);
    }
  }
}

// Must run whenever an item is replaced or finishes for good, since the list holds plain pointers
// into the three owners. It holds at most three entries.
void GoalService::RebuildActiveList() {
  _activeGoalSubItems.clear();
  for (GoalSubItem* item : {_easyGoalSubItem.get(), _mediumGoalSubItem.get(), _hardGoalSubItem.get()}) {
    if (item && !item->IsSubGoalFinished()) {
      _activeGoalSubItems.push_back(item);
    }
  }
}

void GoalService::RefreshActiveGoalSubItems() {
  // Emptied before the owners are reset, so that it does not hold pointers to destroyed items
  // while the new ones are generated.
  _activeGoalSubItems.clear();
  _easyGoalSubItem.reset();
  _mediumGoalSubItem.reset();
  _hardGoalSubItem.reset();
  _easyGoalSubItem = GenerateGoalItem(GoalLib::Easy);
  _mediumGoalSubItem = GenerateGoalItem(GoalLib::Medium);
  _hardGoalSubItem = GenerateGoalItem(GoalLib::Hard);
  RebuildActiveList();
  // Tested only when all three items and the list stand, because a state change may call back into
  // this service.
  ForEachActiveGoal([](GoalSubItem& item) { item.UpdateState(); });
  OnActiveGoalSubItemsChanged.Invoke(_activeGoalSubItems);
}

// Builds the item for a list from its saved slot. A negative goal id means no goal, 0 means not
// yet started, and any other id is looked up among all definitions. Null also when the definition
// is gone or the list is empty.
std::shared_ptr<GoalSubItem> GoalService::GenerateGoalItem(GoalLib lib) {
  const auto slot = Slot(lib);
  if (!slot || slot->GoalID() < 0) {
    return nullptr;
  }
  DataManager& data = DataManager::Instance();
  const GoalItemConfig* definition = nullptr;
  bool crossed = false;
  if (slot->GoalID() == 0) {
    const std::vector<GoalItemConfig>* list = data.FindGoalConfigsByLib(lib);
    if (!list || list->empty()) {
      return nullptr;
    }
    definition = &list->front();
    // Written back to the slot, so the next refresh finds the goal by id instead of starting over.
    slot->SetGoalID(definition->GoalID());
  } else {
    definition = data.FindGoalItemConfigById(slot->GoalID());
    if (!definition) {
      return nullptr;
    }
    // A slot may hold a goal borrowed from another list; the definition's own list gives it away.
    crossed = definition->GoalLib() != lib;
    // The active borrowed goal bounds the offset from below: all that saves written before the
    // offsets were kept can tell.
    if (crossed) {
      // The offset is only raised here: with -1 saved and the borrowed goal at index 4 it becomes
      // 4, while a saved 6 stays 6.
      SetCrossedOffset(definition->GoalLib(),
                       std::max(std::max(CrossedOffset(definition->GoalLib()), 0), IndexInOwnList(*definition)));
    }
  }
  auto item = std::make_shared<GoalSubItem>(slot);
  item->SetGoalItemConfig(*definition);
  item->SetIsCrossedGoal(crossed);
  item->SetTheGoalLib(lib);
  // Also runs for goals restored from the save; unlock flags already set keep this silent.
  EventBus::Instance().OnNextGoalActived(*item);
  return item;
}

// [Subscriptions]

void GoalService::RegisterUpdateCallback() {
  // Hooks are single slots, so assigning them again replaces the earlier function. The lambdas
  // capture nothing and look up the service at call time.
  PlayerServiceHooks& hooks = UserData::Services();
  hooks.onCashObtained = [](double amount) { GoalService::Instance().OnCashObtained(amount); };
  hooks.onColaObtained = [](std::int32_t amount) { GoalService::Instance().OnColaObtained(amount); };
  hooks.onColaSpend = [](std::int32_t amount) { GoalService::Instance().OnColaSpend(amount); };
  hooks.onCardObtained = [](std::int32_t amount) { GoalService::Instance().OnCardObtained(amount); };
  hooks.changeGoalAssociateMode = [](std::int32_t mode) { GoalService::Instance().ChangeGoalAssociateMode(mode); };
  hooks.goalsContentChanged = [] { GoalService::Instance().HandleOnContentChanged(); };
  hooks.refreshActiveGoalSubItems = [] { GoalService::Instance().RefreshActiveGoalSubItems(); };
  hooks.enterNextSeason = [](std::int32_t season) { EventBus::Instance().OnEnterNextSeason(season); };

  EconomyContext& economy = EconomyContext::Current();
  economy.onMilestoneFinished = [](Business&) { GoalService::Instance().OnMilestoneFinished(); };
  economy.onBusinessCollection = [](Business& business) { GoalService::Instance().OnBusinessCollection(business); };
  economy.onUpgradeableUpgraded = [](IUpgradeable& item) { GoalService::Instance().OnUpgradeableUpgraded(item); };
  economy.getRewardInfoByAwardIdList = [](const std::string& awardIds) {
    return RewardUtils::GetRewardInfoByAwardIdList(awardIds, LumoBoxType::None);
  };
  economy.claimReward = [](const std::shared_ptr<RewardInfo>& reward) { RewardUtils::ClaimReward(reward); };

  ShopService& shop = ShopService::Instance();
  // Unlike the hooks, an event collects handlers, so the earlier one is removed first; otherwise a
  // second Initialize would retest the goals twice per opened box.
  shop.OnStoreBoxOpened.Remove(_storeBoxOpenedToken);
  _storeBoxOpenedToken = shop.OnStoreBoxOpened.Add([](CommonStoreBox&) { GoalService::Instance().OnStoreBoxOpened(); });

  BusinessService& businesses = BusinessService::Instance();
  // Called once by hand for the businesses already on the map, as the event below reports only
  // later changes.
  HandleActiveBusinessesChanged(businesses.ActiveBusinessesInMap());
  businesses.OnActiveBusinessesChanged.Remove(_activeBusinessesToken);
  _activeBusinessesToken = businesses.OnActiveBusinessesChanged.Add(
      [](const std::vector<Business*>& changed) { GoalService::Instance().HandleActiveBusinessesChanged(changed); });
}

void GoalService::HandleActiveBusinessesChanged(const std::vector<Business*>&) {
  // The map's businesses are new objects after each rebuild; their events end with them.
  for (Business* business : BusinessService::Instance().ActiveBusinessesInMap()) {
    // These events add no progress; they only let goals that depend on the state of a business
    // test themselves again.
    const auto retest = [](Business&) { GoalService::Instance().OnBusinessStateChanged(); };
    business->OnBusinessBuilt.Add(retest);
    business->OnCollected.Add(retest);
    business->OnAutoCollectUnlocked.Add(retest);
    business->OnCustomersAdded.Add(retest);
  }
}

// [Modes and queries]

void GoalService::ChangeGoalAssociateMode(int contentMode) {
  // Content mode 0 is the boss fight and any other value the cash collection. The new mode is
  // built before the old one is destroyed, and the old one takes the handlers on its events with
  // it.
  if (contentMode == 0) {
    _goalAssociateMode = std::make_unique<BossFightMode>();
  } else {
    _goalAssociateMode = std::make_unique<CashCollectionMode>();
  }
  // Listeners must subscribe again on the new mode. A CashCollectionMode has already brought its
  // count up to date in its constructor, so they see a settled state.
  OnGoalAssociateUpdate.Invoke(*_goalAssociateMode);
}

GoalSubItem* GoalService::GetGoalSubItemByLib(GoalLib lib) const { return ItemOf(lib).get(); }

// Searches the unfinished goals only; null when none has the id.
GoalSubItem* GoalService::GetGoalSubItem(int goalId) const {
  for (GoalSubItem* item : _activeGoalSubItems) {
    if (item->GoalItemConfig().GoalID() == goalId) {
      return item;
    }
  }
  return nullptr;
}

std::shared_ptr<RewardInfo> GoalService::GetGoalReward(GoalSubItem& item) const {
  // The reward is drawn on first request and kept on the item, so that the player is shown the
  // same reward that the claim credits, however often it is asked for.
  if (!item.DrawnReward()) {
    const GoalItemConfig& definition = item.GoalItemConfig();
    item.SetDrawnReward(RewardUtils::GetRewardInfoByAwardIdList(definition.GoalReward(), definition.BoxType()));
  }
  return item.DrawnReward();
}

// [Claim]

bool GoalService::TryClaimGoal(GoalSubItem& item, const RewardConfirmedAction& rewardConfirmedAction) {
  const std::shared_ptr<RewardInfo> reward = GetGoalReward(item);
  // Nothing is claimed here; the claim runs when the receiver calls the function it is handed.
  // Without a receiver the reward is merely drawn, and the result is still true.
  if (rewardConfirmedAction) {
    const GoalLib lib = item.TheGoalLib();
    const int goalId = item.GoalItemConfig().GoalID();
    // Captures the list and goal id instead of the item, which may have been rebuilt by the time
    // the player confirms. RunClaim compares them with the goal then in place.
    rewardConfirmedAction(reward, RewardUtils::ClaimOnce([lib, goalId, reward] {
                            GoalService::Instance().RunClaim(lib, goalId, reward);
                          }));
  }
  return true;
}

// Completes the claimed goal, turns its list to the next goal or closes it, and credits the reward
// at the end. A stale or repeated claim stops at the first test, with nothing counted or credited.
void GoalService::RunClaim(GoalLib lib, int goalId, const std::shared_ptr<RewardInfo>& reward) {
  std::shared_ptr<GoalSubItem> item = ItemOf(lib);
  // The goals were rebuilt for another town or season since the reward was shown.
  if (!item || item->IsSubGoalFinished() || item->GoalItemConfig().GoalID() != goalId ||
      item->GoalData()->HasClaimed()) {
    return;
  }
  // Each step goes on with the list's item over the claimed goal's slot; the goal steps end when
  // a handler gave the list another slot, and the reward is credited all the same.
  const std::shared_ptr<GoalData> slot = item->GoalData();
  const auto stillOverTheSlot = [&] {
    // Assigns the captured item as well as testing it, so each step after a true result works on
    // the current object, which may differ from the one before.
    item = ItemOver(lib, slot);
    return item != nullptr;
  };
  _goalAssociateMode->OnCompleteGoal();
  if (stillOverTheSlot()) {
    item->Claim();
    EventBus::Instance().OnTheGoalFinsihed(*item);
  }
  const GoalItemConfig* next = nullptr;
  bool isCrossed = false;
  const bool turns = stillOverTheSlot();
  // Tried only while the slot is still in place, because looking for the next goal can raise a
  // lender's saved offset.
  if (turns && TryTrunToNextGoal(*item, next, isCrossed)) {
    item->Finish(true);
    if (stillOverTheSlot()) {
      // The same item moves on to its next goal, so the pointers in the active list stay valid and
      // no rebuild is needed on this path.
      item->ActiveNextGoal(*next, isCrossed);
    }
    if (stillOverTheSlot()) {
      EventBus::Instance().OnNextGoalActived(*item);
    }
  } else if (turns) {
    item->Finish(false);
    // The finished item must leave the active list before the event, so that handlers see only
    // goals still open.
    RebuildActiveList();
    OnAllGoalsOfTheLibFinished.Invoke(lib);
  }
  RewardUtils::ClaimReward(reward);
}

// Chooses the successor: the next goal of the item's own list, or else one borrowed from another
// list. An item that already borrows does not return to its own list. isCrossed tells which case
// applied and has meaning only when the result is true.
bool GoalService::TryTrunToNextGoal(const GoalSubItem& item, const GoalItemConfig*& definition, bool& isCrossed) {
  if (!item.IsCrossedGoal()) {
    const GoalItemConfig& current = item.GoalItemConfig();
    const std::vector<GoalItemConfig>* list = DataManager::Instance().FindGoalConfigsByLib(current.GoalLib());
    // Goals lent to other lists must not come up again here: with the current goal at index 3 and
    // the offset at 5, the next one is index 6.
    const int index = std::max(IndexInOwnList(current), CrossedOffset(current.GoalLib()));
    if (list && index + 1 < static_cast<int>(list->size())) {
      definition = &(*list)[static_cast<std::size_t>(index + 1)];
      isCrossed = false;
      return true;
    }
  }
  definition = FindCrossedItemConfig(item);
  isCrossed = true;
  return definition != nullptr;
}

// Looks for a goal that another list can lend and records the loan in that list's saved offset, so
// a call that finds one changes the save and should be made only when the goal will be used.
const GoalItemConfig* GoalService::FindCrossedItemConfig(const GoalSubItem& crossingSubItem) {
  const GoalLib from = crossingSubItem.GoalItemConfig().GoalLib();
  for (const GoalLib lib : FullLibs) {
    // A first-time borrower skips just its own list. One that borrows already skips lists whose
    // value is below the one it borrowed from, so it goes on there or moves forward; its own list
    // is then ruled out below, being crossed itself.
    if (crossingSubItem.IsCrossedGoal() ? lib < from : lib == crossingSubItem.TheGoalLib()) {
      continue;
    }
    const GoalSubItem* lender = GetGoalSubItemByLib(lib);
    // Only a list still working on a goal of its own can lend, since the search starts from that
    // goal's position.
    if (!lender || lender->IsCrossedGoal() || lender->IsSubGoalFinished()) {
      continue;
    }
    const std::vector<GoalItemConfig>* list = DataManager::Instance().FindGoalConfigsByLib(lib);
    if (!list) {
      continue;
    }
    const GoalItemConfig& active = lender->GoalItemConfig();
    const int index = std::max(IndexInOwnList(active), CrossedOffset(lib));
    for (int i = index + 1; i < static_cast<int>(list->size()); ++i) {
      // The borrowed goal must differ in type from the lender's active one, so the two do not ask
      // for the same thing at once. With the lender at index 3, the same type at 4 and another at
      // 5, goal 5 is lent and the offset becomes 5.
      if ((*list)[static_cast<std::size_t>(i)].GoalType() != active.GoalType()) {
        SetCrossedOffset(lib, i);
        return &(*list)[static_cast<std::size_t>(i)];
      }
    }
  }
  return nullptr;
}

// [Progress]

void GoalService::OnGoalUpdate(GoalType goalType, double amount, int param, bool notExactlyGoalType) {
  ForEachActiveGoal([&](GoalSubItem& item) {
    const GoalItemConfig& definition = item.GoalItemConfig();
    if (definition.GoalType() == goalType) {
      bool counts = true;
      if (goalType == GoalType::PropPurchase) {
        // A malformed parameter gives an empty optional, which equals no id, so such a goal gains
        // nothing.
        counts = AwardText::ToInt(definition.Parameter()) == param;
      } else if (goalType == GoalType::BusinessCollection) {
        counts = item.TheBusinessId() == param;
      }
      if (counts) {
        const auto& data = item.GoalData();
        data->SetProgressForSpecialtyGoal(data->ProgressForSpecialtyGoal() + amount);
      }
      // Runs after the amount is added, so a goal can complete on the very event that reaches its
      // target.
      item.UpdateState();
    } else if (notExactlyGoalType) {
      item.UpdateState();
    }
  });
}

void GoalService::OnCashObtained(double amount) {
  OnGoalUpdate(GoalType::MoneyCollection, amount, 0, false);
  // The goals take the cash first, then the season mode; only the cash collection mode reacts to
  // it.
  _goalAssociateMode->OnObtainedCash(amount);
}

void GoalService::OnColaObtained(int amount) { OnGoalUpdate(GoalType::ColaCollection, amount, 0, false); }
void GoalService::OnColaSpend(int amount) { OnGoalUpdate(GoalType::ColaSpend, amount, 0, false); }
void GoalService::OnCardObtained(int amount) { OnGoalUpdate(GoalType::CardCollection, amount, 0, false); }
void GoalService::OnMilestoneFinished() { OnGoalUpdate(GoalType::MilestoneTotalRequirement, 1, 0, false); }
void GoalService::OnBusinessCollection(Business& business) {
  OnGoalUpdate(GoalType::BusinessCollection, 1, business.BusinessID(), false);
}
void GoalService::OnBuyProp(int propId) { OnGoalUpdate(GoalType::PropPurchase, 1, propId, false); }
void GoalService::OnCompleteTrade() { OnGoalUpdate(GoalType::TradeTimes, 1, 0, false); }

void GoalService::OnUpgradeableUpgraded(IUpgradeable& item) {
  switch (item.GetUpgradeableType()) {
    case UpgradeableType::Business:
      // One upgrade adds 1 to the goals that count upgrades; the final true retests the rest, such
      // as those that ask for a certain upgrade state.
      OnGoalUpdate(GoalType::BusinessUpgradeTimes, 1, 0, true);
      break;
    case UpgradeableType::Character:
      OnGoalUpdate(GoalType::CharacterUpgradeTimes, 1, 0, true);
      break;
    default:
      break;
  }
}

void GoalService::OnStoreBoxOpened() { OnBusinessStateChanged(); }

// Retests every active goal without adding progress, for changes that goals read from the game
// state themselves.
void GoalService::OnBusinessStateChanged() {
  ForEachActiveGoal([](GoalSubItem& item) { item.UpdateState(); });
}

}  // namespace game
