#pragma once

#include <cstdint>

#include "game/core/config/BonusType.h"
#include "game/core/config/InfluenceType.h"

namespace game {

// What one card upgrade changes, for the upgrade views.
struct UpgradeBonusInfo {
  game::BonusType BonusType = game::BonusType::None;
  // The item's product of that type before the upgrade; 1 when none.
  double OldBonusAmount = 1;
  double NextLevelProfit = 1;
  game::InfluenceType InfluenceType = game::InfluenceType::OneBusiness;
  std::int32_t InfluenceBusinessId = 0;
};

}  // namespace game
