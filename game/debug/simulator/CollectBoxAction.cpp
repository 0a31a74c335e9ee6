/*
 * Gets and opens one store box, and claims goals that are ready. For a box, Cheat finds or buys it
 * and leaves it in kept, and Perform claims it from there, so the two must run in that order. Once
 * claimed is true, Cheat refuses further runs.
 */
#include "game/debug/simulator/CollectBoxAction.h"

#include <memory>

#include "engine/core/StringFormat.h"
#include "game/debug/simulator/CheatWallet.h"
#include "game/debug/simulator/SimulatedGoal.h"
#include "game/debug/simulator/SimulationRecord.h"
#include "game/services/GoalService.h"
#include "game/services/GoalSubItem.h"
#include "game/services/shop/FreeBox.h"
#include "game/services/shop/GoldBox.h"
#include "game/services/shop/LegendaryBox.h"
#include "game/services/shop/ShopService.h"

namespace game::Simulate {

CollectBoxAction::CollectBoxAction(LumoBoxType boxType) : boxType(boxType) {
  SimulationRecord::Log(engine::Format("需要购买箱子: {0}", boxType));
}

bool CollectBoxAction::Cheat() {
  if (claimed) {
    return false;
  }
  ShopService& shop = ShopService::Instance();
  if (boxType == LumoBoxType::StoreFree) {
    FreeBox* box = shop.CreateFreeBoxIfNotExist();
    // A free box cannot be bought, so the step has to wait until it is claimable.
    if (!box || !box->CanClaim()) {
      return false;
    }
    kept = box;
    return true;
  }
  // A type other than free, gold or legendary gives null, and the step stays unavailable.
  CommonStoreBox* box = boxType == LumoBoxType::StoreGold        ? static_cast<CommonStoreBox*>(shop.CreateGoldBoxIfNotExist())
                        : boxType == LumoBoxType::StoreLegendary ? shop.CreateLegendaryBoxIfNotExist()
                                                                 : nullptr;
  if (!box) {
    return false;
  }
  // A box that is already claimable is used as it is, without granting coins or buying again.
  if (!box->CanClaim()) {
    CheatWallet::GrantCoins(box->GetCoinsCost());
    shop.PurchaseStoreBox(*box);
  }
  kept = box;
  return true;
}

void CollectBoxAction::Perform() {
  if (!kept) {
    return;
  }
  // If the claim fails, claimed stays false and kept is reset, so the next Refresh looks the box
  // up afresh.
  claimed = ShopService::Instance().TryClaimLumoBox(*kept, SimulatedGoal::ClaimAtOnce);
  kept = nullptr;
  SimulationRecord::Log(engine::Format("箱子 {0} 已领取", boxType));
}

void ClaimGoalAction::Refresh() {
  GoalService& goals = GoalService::Instance();
  // Either a reached boss goal or one claimable goal is enough. The loop runs on after a match so
  // that each ready goal is logged.
  available = goals.GoalAssociateMode().IsReachedBossGoal();
  for (GoalSubItem* goal : goals.ActiveGoalSubItems()) {
    if (goal->CanClaimGoal()) {
      SimulationRecord::Log(engine::Format("任务{0}-{1}可完成", goal->GoalItemConfig().GoalID(), goal->DisplayName()));
      available = true;
    }
  }
}

void ClaimGoalAction::Perform() { SimulatedGoal::Claim(); }

}  // namespace game::Simulate
