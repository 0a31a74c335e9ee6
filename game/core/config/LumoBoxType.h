#pragma once

#include <cstdint>

namespace game {

// The box a reward is shown as.
enum class LumoBoxType : std::int32_t {
  None = 0,
  GoalBronze = 1,
  GoalSilver = 2,
  GoalGold = 3,
  StoreLegendary = 4,
  StoreGold = 5,
  StoreFree = 6,
  Boss = 7,
  SpecialDeal = 8,
};

}  // namespace game
