#pragma once

#include <cstdint>

namespace game {

// Where a business card's bonus product comes from.
enum class BonusSource : std::int32_t {
  FromMilestone = 0,
  FromCharacterUpgrade = 1,
  FromBusinessUpgrade = 2,
};

}  // namespace game
