/*
 * Carries out three autoplay steps on a business: building it, collecting its production and
 * automating it. The two cheat steps do their granting in Cheat, which Refresh calls, so a Refresh
 * is not a mere query and can change the player's currencies. Perform then acts through
 * SimulatedBusiness and relies on the preceding Refresh having set available.
 */
#include "game/debug/simulator/BusinessActions.h"

#include "engine/core/StringFormat.h"
#include "game/debug/simulator/CheatWallet.h"
#include "game/debug/simulator/SimulatedBusiness.h"
#include "game/debug/simulator/SimulationRecord.h"
#include "game/economy/Business.h"
#include "game/economy/CharacterService.h"
#include "game/economy/EconomyContext.h"
#include "game/player/UserData.h"

namespace game::Simulate {

BuildBusinessCheatAction::BuildBusinessCheatAction(Business& business) : business(business) {
  SimulationRecord::Log(engine::Format("开始建造产业 {0}", business.BusinessID()));
}

bool BuildBusinessCheatAction::Cheat() {
  if (business.IsBuilt()) {
    return false;
  }
  SimulationRecord::LogCashMiss("产业", business.BusinessID(), "建造", business.BuildCost());
  // Only the shortfall is granted: with a cost of 1000 and 400 in cash, 600 is added.
  CheatWallet::GrantCashUpTo(business.BuildCost());
  return true;
}

void BuildBusinessCheatAction::Perform() {
  SimulationRecord::Log(engine::Format("产业 {0} 建造完成", business.BusinessID()));
  SimulatedBusiness::Build(business);
}

CollectBusinessAction::CollectBusinessAction(Business& business, int times) : business(business), times(times) {
  SimulationRecord::Log(engine::Format("开始产业 {0} 收集 目标次数: {1} 次", business.BusinessID(), times));
}

// With times at 3, the step can run while collected is 0, 1 or 2, and then only when cash is
// waiting.
void CollectBusinessAction::Refresh() { available = collected < times && business.IsCashWaiting(); }

void CollectBusinessAction::Perform() {
  SimulatedBusiness::CollectProduction(business);
  ++collected;
  SimulationRecord::Log(engine::Format("产业 {0} 已收集 进度{1}/{2}", business.BusinessID(), collected, times));
}

AutomateBusinessCheatAction::AutomateBusinessCheatAction(Business& business) : business(business) {
  SimulationRecord::Log(engine::Format("开始产业 {0} 自动生产", business.BusinessID()));
}

bool AutomateBusinessCheatAction::Cheat() {
  UserData* user = EconomyContext::Current().userData;
  const AutoCollectInfo terms = business.GetAutoCollectInfo();
  if (!user || business.hasAutoCollect() || !terms.IsSupportAutoCollect()) {
    return false;
  }
  SimulationRecord::Log(engine::Format("产业 {0} 自动生产 需要现金 {1}, 现有现金 {2} ,缺少{3}", business.BusinessID(),
                                       terms.AutoCollectCost(), user->Cash(), terms.AutoCollectCost() - user->Cash()));
  // The whole cost is added whatever the player holds: a cost of 500 on top of 200 in cash leaves
  // 700.
  CheatWallet::GrantCash(terms.AutoCollectCost());
  Character* manager = CharacterService::Instance().FindCharacterById(terms.AutoCollectCharacterId());
  if (!manager) {
    return false;
  }
  // A manager the player has not met yet is granted like everything else the step lacks.
  if (!manager->IsUnlocked()) {
    user->UnlockUpgradeable(UpgradeableType::Character, manager->GetUpgradeableId());
  }
  // The manager rises one level per pass, so each upgrade's missing materials are worked out at
  // its own level. From level 2 with 4 required, next is 3 and then 4.
  while (manager->GetCurrentLevel() < terms.RequiredCharacterLevel()) {
    const int next = manager->GetCurrentLevel() + 1;
    if (!manager->HasNextLevel()) {
      SimulationRecord::Log(engine::Format("产业 {0} 自动生产无法达成: 所需角色{1} 等级{2} 无此等级", business.BusinessID(),
                                           manager->GetUpgradeableId(), next));
      return true;
    }
    const std::optional<AffordUpgradeInfo> missing = user->CanAffordUpgrade(*manager);
    // An empty result means the upgrade is already affordable and no coins are needed. Otherwise
    // the missing cards and cola are covered by their worth in coins.
    if (missing) {
      SimulationRecord::Log(engine::Format("角色{0}升级至{1} 缺少材料为 {2}", manager->GetUpgradeableId(), next,
                                           SimulationRecord::GetUpgradeCostStr(missing->MissingCard, missing->MissingCola)));
      CheatWallet::GrantCoins(missing->MissingEqualsCoinsAmount);
    }
    SimulatedBusiness::Upgrade(*manager);
    // Without this exit, a refused upgrade would leave the level unchanged and the loop would
    // never end.
    if (manager->GetCurrentLevel() < next) {
      return true;  // the upgrade was refused: logged by the player data
    }
  }
  return true;
}

void AutomateBusinessCheatAction::Perform() {
  SimulatedBusiness::Automate(business);
  SimulationRecord::Log(engine::Format("产业 {0} 达成自动生产", business.BusinessID()));
}

}  // namespace game::Simulate
