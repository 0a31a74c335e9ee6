#pragma once

#include <cstdint>

namespace game {

// What a perk multiplies.
enum class BonusType : std::int32_t {
  None = 0,
  RevenueProfit = 1,
  SpeedProfit = 2,
  TapPowerProfit = 3,
};

}  // namespace game
