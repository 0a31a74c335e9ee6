/*
 * Tells the season goal modes apart, as reported by each mode.
 */
#pragma once

#include <cstdint>

namespace game {

enum class GoalAssociateType : std::int32_t {
  BossFight = 0,
  CashCollection = 1,
};

}  // namespace game
