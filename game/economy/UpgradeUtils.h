#pragma once

#include <vector>

#include "game/core/config/UpgradePerk.h"

namespace game {

class UpgradeUtils {
 public:
  // The product of the amounts of the perks of that type; 1 when there is none.
  static double UpgradePerkSum(const std::vector<UpgradePerk>* perks, BonusType type);
};

}  // namespace game
