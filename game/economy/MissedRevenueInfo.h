#pragma once

#include <cstdint>

namespace game {

// The whole cycles one automated business completed while its town was not running.
struct MissedRevenueInfo {
  std::int32_t cyclesWithBonus = 0;
  std::int32_t cyclesWithountBonus = 0;
  double withBonusRevenue = 0;
  double withoutBonusRevenue = 0;
};

}  // namespace game
