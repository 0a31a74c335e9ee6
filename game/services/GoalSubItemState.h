#pragma once

#include <cstdint>

namespace game {

enum class GoalSubItemState : std::int32_t {
  InProgress = 0,
  ReadyToClaim = 1,
};

}  // namespace game
