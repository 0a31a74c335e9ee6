#pragma once

#include <cstdint>

namespace game {

// Kind of card item.
enum class UpgradeableType : std::int32_t {
  Business = 1,
  Character = 2,
};

}  // namespace game
