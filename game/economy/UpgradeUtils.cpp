/*
 * Combines matching perks by multiplication, so amounts 2 and 1.5 give 3, and a null list gives 1.
 */
#include "game/economy/UpgradeUtils.h"

namespace game {

double UpgradeUtils::UpgradePerkSum(const std::vector<UpgradePerk>* perks, BonusType type) {
  double product = 1;
  if (perks) {
    for (const UpgradePerk& perk : *perks) {
      if (perk.UpgradeBonusType() == type) {
        product *= perk.UpgradeBonusAmount();
      }
    }
  }
  return product;
}

}  // namespace game
