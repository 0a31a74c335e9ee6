#pragma once

#include <cstdint>

namespace game {

// The three goal lists; Non is no list.
enum class GoalLib : std::int32_t {
  Non = 0,
  Easy = 1,
  Medium = 2,
  Hard = 3,
};

}  // namespace game
