/*
 * Raises a business or character card toward a wanted level. Cheat clears the way by unlocking the
 * card and granting coins for missing material, and Perform then upgrades through
 * SimulatedBusiness and logs the level reached.
 */
#include "game/debug/simulator/UpgradeActions.h"

#include "engine/core/StringFormat.h"
#include "game/debug/simulator/CheatWallet.h"
#include "game/debug/simulator/SimulatedBusiness.h"
#include "game/debug/simulator/SimulationRecord.h"
#include "game/economy/EconomyContext.h"
#include "game/player/UserData.h"

namespace game::Simulate {
namespace {

const char* KindName(IUpgradeable& card) { return card.GetUpgradeableType() == UpgradeableType::Business ? "产业" : "角色"; }

}  // namespace

UpgradeCardCheatAction::UpgradeCardCheatAction(IUpgradeable& card, int level) : card(card), level(level) {
  SimulationRecord::Log(engine::Format("需要升级{0} {1} 的卡片等级至 {2} ", KindName(card), card.GetUpgradeableId(), level));
}

bool UpgradeCardCheatAction::Cheat() {
  UserData* user = EconomyContext::Current().userData;
  // A card already at level 5 with a wanted level of 5 stops here, before any unlock or grant.
  if (!user || card.GetCurrentLevel() >= level) {
    return false;
  }
  // A card the player has not got yet is granted like the material it lacks.
  if (!card.IsUnlocked()) {
    user->UnlockUpgradeable(card.GetUpgradeableType(), card.GetUpgradeableId());
  }
  // Tested before the grant, so a card with no further level gets no coins.
  if (!card.HasNextLevel()) {
    return false;
  }
  // Only a shortage of material leads to a grant. The log names the next level, not the wanted
  // one: a card at 3 that should reach 6 logs 4.
  if (const std::optional<AffordUpgradeInfo> missing = user->CanAffordUpgrade(card); missing && !missing->CanAffordUpgradeByMaterial) {
    SimulationRecord::Log(engine::Format("{0}{1}升级至{2} 缺少材料为 {3}", KindName(card), card.GetUpgradeableId(),
                                         card.GetCurrentLevel() + 1,
                                         SimulationRecord::GetUpgradeCostStr(missing->MissingCard, missing->MissingCola)));
    CheatWallet::GrantCoins(missing->MissingEqualsCoinsAmount);
  }
  return true;
}

void UpgradeCardCheatAction::Perform() {
  SimulatedBusiness::Upgrade(card);
  SimulationRecord::Log(
      engine::Format("{0} {1} 的卡片等级已升级至 {2} ", KindName(card), card.GetUpgradeableId(), card.GetCurrentLevel()));
}

}  // namespace game::Simulate
