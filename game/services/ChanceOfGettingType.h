#pragma once

#include <cstdint>

namespace game {

// The kinds a box preview sums.
enum class ChanceOfGettingType : std::int32_t {
  None = 0,
  Cards = 1,
  Colas = 2,
  Cash = 3,
};

}  // namespace game
