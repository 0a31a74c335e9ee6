#pragma once

#include <cstdint>

namespace game {

// Whether card ids are narrowed to the unlocked cards before one is picked.
enum class RewardFilter : std::int32_t {
  UnlockedCardFilter = 0,
  NoFilter = 1,
};

}  // namespace game
