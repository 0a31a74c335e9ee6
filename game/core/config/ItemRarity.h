#pragma once

#include <cstdint>

namespace game {

// Rarity of a business or character card.
enum class ItemRarity : std::int32_t {
  None = 0,
  Common = 1,
  Rare = 2,
  Epic = 3,
  Legendary = 4,
};

}  // namespace game
