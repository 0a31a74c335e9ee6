/*
 * Plays the game's goals and seasons by command, giving the player whatever cash, coins or cola a
 * step lacks. GoToSeason repeats SimulatorSeasonGoal season by season; that picks active goals,
 * and TryFinishGoalItem maps a goal's type to one of the actions below. Goals that need repeated
 * work go through LoopActionUntilFinish, which watches progress and gives up when it stalls. The
 * work goes through the game's own services and user data, and rewards are claimed through
 * ClaimAtOnce so that no reward view has to be answered in between.
 */
#include "game/debug/GMHelper.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <random>

#include "engine/core/StringFormat.h"
#include "engine/core/Log.h"
#include "game/core/DataManager.h"
#include "game/core/LoggerUtils.h"
#include "game/core/RandomSource.h"
#include "game/core/TaskManager.h"
#include "game/economy/Business.h"
#include "game/economy/BusinessService.h"
#include "game/economy/CharacterService.h"
#include "game/economy/EconomyContext.h"
#include "game/guide/GuideService.h"
#include "game/player/UserData.h"
#include "game/services/BossService.h"
#include "game/services/GoalService.h"
#include "game/services/GoalSubItem.h"
#include "game/services/shop/GoldBox.h"
#include "game/services/shop/ShopService.h"
#include "game/ui/DialogBase.h"
#include "game/ui/ScreenManager.h"

namespace game {

namespace {

// Runs a drawn reward's claim at once instead of showing it.
void ClaimAtOnce(const std::shared_ptr<RewardInfo>&, const std::function<void()>& claim) {
  // Calling an empty std::function would throw, so a missing claim is passed over.
  if (claim) {
    claim();
  }
}

bool ReachedBossGoal() { return GoalService::Instance().GoalAssociateMode().IsReachedBossGoal(); }

std::string KindName(IUpgradeable& item) {
  return item.GetUpgradeableType() == UpgradeableType::Business ? "Business" : "Character";
}

}  // namespace

GMHelper::SeasonMoves& GMHelper::Moves() {
  // One object, made at the first call and shared by all callers. Setting a move through the
  // returned reference changes what GoToSeason calls.
  static SeasonMoves moves;
  return moves;
}

// Looked up at each use, and null when the current context has no user; the actions test for that.
UserData* GMHelper::User() { return EconomyContext::Current().userData; }

int GMHelper::CurrentSeason() {
  UserData* user = User();
  // Season 0 also stands for "no user", so GoToSeason tests the user before it compares seasons.
  return user ? user->CurrentUserVariedData()->ActiveSeasonIndex() : 0;
}

void GMHelper::Claim(GoalSubItem& goalSubItem) { GoalService::Instance().TryClaimGoal(goalSubItem, ClaimAtOnce); }

void GMHelper::ClaimBossReward() { BossService::Instance().TryClaimReward(ClaimAtOnce); }

// [Season jump]

void GMHelper::GoToSeason(int gotoSeasonIndex) {
  if (!User()) {
    return;
  }
  // A request past the last season stops at the last one.
  const int target = std::min(gotoSeasonIndex, DataManager::Instance().LastSeasonIndex);
  const int current = CurrentSeason();
  // This return comes before the pause, so the tasks and the guide are not left switched off.
  if (target == current) {
    return;
  }
  TaskManager::Pause();
  GuideService& guide = GuideService::Instance();
  guide.SetGuideSwitch(false);
  if (target > current) {
    // From season 2 to season 5 this plays 2, 3 and 4. The loop is left by break, never by return,
    // so that the guide and the tasks are switched on again below.
    for (int season = current; season < target; ++season) {
      SimulatorSeasonGoal();
      const BossFightStageInfo* next = nullptr;
      BossService::Instance().TryCompleteCurrentStage(1, next);
      ClaimBossReward();
      const SeasonMoves& moves = Moves();
      if (!moves.enterNextSeason) {
        engine::Log::Warning("[GMHelper] no season move to enter season " + std::to_string(season + 1));
        break;
      }
      moves.enterNextSeason();
      // If the move had no effect, going on would let the counter run ahead of the season the
      // player is really in.
      if (CurrentSeason() == season) {
        engine::Log::Warning("[GMHelper] season " + std::to_string(season) + " did not move on");
        break;
      }
    }
  } else {
    // Going back plays no goals: the current season is marked complete and the target is entered
    // in one step.
    User()->CurrentUserVariedData()->SetIsCompletedCurrentSeason(true);
    if (Moves().enterSeason) {
      Moves().enterSeason(target);
    }
  }
  guide.SetGuideSwitch(true);
  TaskManager::Resume();
  guide.CloseGuide();
  ScreenManager& screens = ScreenManager::Instance();
  // Closing has to come before the season dialog is shown, or that dialog would be closed with the
  // others.
  screens.CloseAllDialogs();
  screens.ShowDialogSync<DialogBase>(DialogID_NextSeasonDialog, false, false);
}

void GMHelper::FinishCurrentSeason() {
  // Tasks rest while the goals are played; the season itself is not changed here.
  TaskManager::Pause();
  SimulatorSeasonGoal();
  TaskManager::Resume();
}

bool GMHelper::SimulatorSeasonGoal() {
  GoalService& goals = GoalService::Instance();
  // A pass claims at most one goal and then reads the list again, because the pointers and order
  // taken before a claim may no longer match the active goals.
  for (int pass = 0; !ReachedBossGoal(); ++pass) {
    if (pass == MaxSeasonPasses) {
      engine::Log::Warning("[GMHelper] season " + std::to_string(CurrentSeason()) + " still short of its boss goal after " +
                           std::to_string(MaxSeasonPasses) + " passes");
      break;
    }
    // The list is read afresh: a claim moves its goal on.
    std::vector<GoalSubItem*> order = goals.ActiveGoalSubItems();
    std::shuffle(order.begin(), order.end(), RandomSource::Shared().Engine());
    bool claimed = false;
    for (GoalSubItem* goal : order) {
      // A goal that is ready is claimed without doing more work for it. One that cannot be
      // finished is skipped, and the next in the shuffled order gets its turn.
      if (goal->CanClaimGoal() || TryFinishGoalItem(*goal)) {
        Claim(*goal);
        claimed = true;
        break;
      }
    }
    // No goal could be claimed or finished, so the remaining passes are not spent on the same
    // list.
    if (!claimed) {
      break;
    }
  }
  return true;
}

// [One goal]

bool GMHelper::TryFinishGoalItem(GoalSubItem& goal) {
  UserData* user = User();
  if (!user) {
    return false;
  }
  BusinessService& businesses = BusinessService::Instance();
  CharacterService& characters = CharacterService::Instance();
  // Serves as a number of collections or of businesses, depending on the goal's type.
  const int target = UserData::ToWholeNumber(goal.MaxProgress());
  // Called inside the loop's action, so the list is built again for each run and reflects the
  // cards as they are then.
  const auto allCards = [&] {
    std::vector<IUpgradeable*> items;
    for (GalleryBusiness* card : businesses.AllGalleryBusinesses()) {
      items.push_back(card);
    }
    return items;
  };
  const auto allCharacters = [&] {
    std::vector<IUpgradeable*> items;
    for (Character* character : characters.AllCharacters()) {
      items.push_back(character);
    }
    return items;
  };
  // A required count of 0 lets the size check pass whatever the map holds.
  const auto addToEveryBusiness = [&] { return TryAddCustomerForBusinesses(0); };
  switch (goal.GoalItemConfig().GoalType()) {
    case GoalType::BusinessBuild:
      return TryBuildBusiness(goal.TheBusinessId());
    case GoalType::BusinessCollection:
      return TryCollectFromBusiness(goal.TheBusinessId(), target);
    case GoalType::BusinessAutoCollection:
      return TryAutoCollectBusiness(goal.TheBusinessId());
    case GoalType::TheBusinessCustomerRequirement:
      return LoopActionUntilFinish(goal, [&] { return TryAddCustomerForOneBusiness(goal.TheBusinessId()); });
    case GoalType::BusinessesCustomerRequirement:
      return LoopActionUntilFinish(goal, [&] { return TryAddCustomerForBusinesses(target); });
    case GoalType::TotalCustomerRequirement:
    case GoalType::MilestoneTotalRequirement:
      return LoopActionUntilFinish(goal, addToEveryBusiness);
    case GoalType::MoneyCollection:
      // Adds the goal's full amount, whatever progress it already has.
      user->AddCurrency(UserData::Currency::Cash, goal.MaxProgress());
      return true;
    case GoalType::TheBusinessUpgradeRequirement:
      return LoopActionUntilFinish(goal, [&] {
        // Looked up on each run; if the card is not found, the action fails and the loop ends.
        GalleryBusiness* card = businesses.FindBusinessInGalleryById(goal.TheBusinessId());
        return card && TryUpgrade(*card);
      });
    case GoalType::BusinessUpgradeTimes:
    case GoalType::BusinessesUpgradeRequirement:
      return LoopActionUntilFinish(goal, [&] { return UpgradeRequirement(allCards()); });
    case GoalType::TheCharacterUpgradeRequirement:
      return LoopActionUntilFinish(goal, [&] {
        Character* character = characters.FindCharacterById(goal.TheCharacterId());
        return character && TryUpgrade(*character);
      });
    case GoalType::CharacterUpgradeTimes:
      return LoopActionUntilFinish(goal, [&] { return UpgradeRequirement(allCharacters()); });
    case GoalType::CardCollection:
      return LoopActionUntilFinish(goal, [&] { return TryAddCard(); });
    case GoalType::ColaSpend:
      // The cola is added first so that the spend after it is covered.
      user->AddCurrency(UserData::Currency::Cola, goal.MaxProgress());
      user->SpendCurrency(UserData::Currency::Cola, goal.MaxProgress());
      return true;
    case GoalType::ColaCollection:
      user->AddCurrency(UserData::Currency::Cola, goal.MaxProgress());
      return true;
    case GoalType::PropPurchase:
      return TryOpenGoldBox();
    // These types have no action here. The false result makes SimulatorSeasonGoal try another
    // goal.
    case GoalType::TradeTimes:
    case GoalType::None:
      break;
  }
  return false;
}

// Returns true only once the goal can be claimed, which may be before the first run. An action's
// true result means that it ran, not that it helped, so the caps on runs and on stalled runs are
// what end a loop without progress.
bool GMHelper::LoopActionUntilFinish(GoalSubItem& goal, const std::function<bool()>& action) {
  int stalled = 0;
  for (int run = 0; !goal.CanClaimGoal(); ++run) {
    if (run == MaxActionRuns || stalled == MaxStalledRuns) {
      engine::Log::Warning(engine::Format("[GMHelper] goal {0} makes no progress at {1}/{2}; left",
                                          goal.GoalItemConfig().GoalID(), goal.CurrentProgress(), goal.MaxProgress()));
      return false;
    }
    const double before = goal.CurrentProgress();
    if (!action()) {
      return false;
    }
    // Progress from 3 to 4 resets the count, while 3 to 3 adds one; only stalled runs in a row add
    // up.
    stalled = goal.CurrentProgress() > before ? 0 : stalled + 1;
  }
  return true;
}

// [Actions]

bool GMHelper::TryBuildBusiness(int buildBusinessId) {
  UserData* user = User();
  Business* business = BusinessService::Instance().FindBusinessInMapById(buildBusinessId);
  if (!user || !business) {
    return false;
  }
  // A built business counts as success, so the other actions can call this simply to make sure it
  // stands.
  if (business->IsBuilt()) {
    return true;
  }
  if (user->Cash() < business->BuildCost()) {
    engine::Log::Info(engine::Format("NotEnoughCash To Build:Cost={0} Cash={1}", business->BuildCost(), user->Cash()));
    // Adds the whole cost, not the difference: 30 cash against a cost of 100 becomes 130.
    user->AddCurrency(UserData::Currency::Cash, business->BuildCost());
  }
  return business->Build();
}

bool GMHelper::TryCollectFromBusiness(int businessId, int times) {
  Business* business = BusinessService::Instance().FindBusinessInMapById(businessId);
  // The business is built first if need be, since the collecting below works on a built one.
  if (!business || !TryBuildBusiness(businessId)) {
    return false;
  }
  for (int i = 0; i < times; ++i) {
    business->CollectProduction(true);
  }
  return true;
}

bool GMHelper::TryAutoCollectBusiness(int businessId) {
  UserData* user = User();
  Business* business = BusinessService::Instance().FindBusinessInMapById(businessId);
  if (!user || !business) {
    return false;
  }
  // This check and the next come before building and paying, so a refused request leaves the map
  // and the cash as they were.
  if (business->hasAutoCollect()) {
    LoggerUtils::LogCustomException("Already AutoCollect Business:" + std::to_string(businessId));
    return false;
  }
  const AutoCollectInfo terms = business->GetAutoCollectInfo();
  if (!terms.IsSupportAutoCollect()) {
    LoggerUtils::LogCustomException("Not Support AutoCollect Business:" + std::to_string(businessId));
    return false;
  }
  if (!TryBuildBusiness(businessId)) {
    return false;
  }
  Character* manager = CharacterService::Instance().FindCharacterById(terms.AutoCollectCharacterId());
  if (!manager) {
    return false;
  }
  // Unlocking comes before the level loop, which upgrades the character.
  if (!manager->IsUnlocked()) {
    user->UnlockUpgradeable(UpgradeableType::Character, manager->GetUpgradeableId());
  }
  // One upgrade per level it lacks; a level the card does not have stops it.
  for (int level = manager->GetCurrentLevel(); level < terms.RequiredCharacterLevel(); ++level) {
    if (!TryUpgrade(*manager)) {
      return false;
    }
  }
  if (user->Cash() < terms.AutoCollectCost()) {
    engine::Log::Info(engine::Format("NotEnoughCash To Unlock:Cost={0} Cash={1}", terms.AutoCollectCost(), user->Cash()));
    user->AddCurrency(UserData::Currency::Cash, terms.AutoCollectCost());
  }
  business->UnlockAutoCollect();
  // The answer is read back from the business, so an unlock that did not take effect gives false.
  return business->hasAutoCollect();
}

bool GMHelper::TryAddCustomerForOneBusiness(int businessId) {
  Business* business = BusinessService::Instance().FindBusinessInMapById(businessId);
  if (!business || !TryBuildBusiness(businessId)) {
    return false;
  }
  const int next = business->CurrentBreakpointLevel();
  // The largest int marks that no further breakpoint exists; without this test the difference
  // below would ask for a huge number of customers.
  if (next == std::numeric_limits<std::int32_t>::max()) {
    return false;
  }
  // With the breakpoint at 25, 10 customers get 15 more. At 25 or above the difference is 0 or
  // less, and one customer is added instead.
  business->AddCustomers(std::max(1, next - business->CustomerCount()), 0);
  return true;
}

bool GMHelper::TryAddCustomerForBusinesses(int requireCount) {
  const std::vector<Business*> map = BusinessService::Instance().ActiveBusinessesInMap();
  if (static_cast<int>(map.size()) < requireCount) {
    LoggerUtils::LogCustomException("activeBusinessesInMap Count is below than " + std::to_string(requireCount));
    return false;
  }
  for (Business* business : map) {
    // The single results are ignored, so a business past its last breakpoint does not hold back
    // the others.
    TryAddCustomerForOneBusiness(business->BusinessID());
  }
  return true;
}

bool GMHelper::TryUpgrade(IUpgradeable& upgradeable) {
  UserData* user = User();
  const std::string name = KindName(upgradeable) + std::to_string(upgradeable.GetUpgradeableId());
  if (!user || !upgradeable.HasNextLevel()) {
    LoggerUtils::LogCustomException("No Next Level " + name);
    return false;
  }
  const std::optional<AffordUpgradeInfo> afford = user->CanAffordUpgrade(upgradeable);
  if (afford && !afford->CanAffordUpgradeByMaterial) {
    engine::Log::Info("Not Enough Material To Upgrade " + name);
    // Coins stand in for the missing material; the amount is the coin value that the affordability
    // check reports.
    user->AddCoins(afford->MissingEqualsCoinsAmount);
  }
  const int level = upgradeable.GetCurrentLevel();
  user->UpgradeUpgradeable(upgradeable.GetUpgradeableType(), upgradeable.GetUpgradeableId());
  // Comparing levels shows whether the upgrade really happened, which is what the callers' loops
  // rely on.
  return upgradeable.GetCurrentLevel() > level;
}

bool GMHelper::UpgradeRequirement(const std::vector<IUpgradeable*>& allUpgradeables) {
  IUpgradeable* lowest = nullptr;
  for (IUpgradeable* item : allUpgradeables) {
    // Picks the lowest unlocked item that can still rise, and the earlier one on a tie: levels 3,
    // 1, 1 give the second item. Upgrading the lowest first spreads the levels evenly.
    if (item->IsUnlocked() && item->HasNextLevel() &&
        (!lowest || item->GetCurrentLevel() < lowest->GetCurrentLevel())) {
      lowest = item;
    }
  }
  return lowest && TryUpgrade(*lowest);
}

bool GMHelper::TryAddCard() {
  for (Business* business : BusinessService::Instance().ActiveBusinessesInMap()) {
    TryAddCustomerForOneBusiness(business->BusinessID());
  }
  TryOpenGoldBox();
  // True whether or not the box opened; LoopActionUntilFinish ends the repeats if the card goal
  // stays still.
  return true;
}

bool GMHelper::TryOpenGoldBox() {
  UserData* user = User();
  ShopService& shop = ShopService::Instance();
  GoldBox* box = shop.CreateGoldBoxIfNotExist();
  if (!user || !box) {
    engine::Log::Info("[GMHelper] no gold box to open");
    return false;
  }
  // A box that can already be claimed costs nothing here. Otherwise its price is added in coins
  // before the purchase, and the claim below decides the result.
  if (!box->CanClaim()) {
    user->AddCoins(box->GetCoinsCost());
    shop.PurchaseStoreBox(*box);
  }
  return shop.TryClaimLumoBox(*box, ClaimAtOnce);
}

}  // namespace game
