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

// The enumerator's name, as the cards show a rarity.
inline const char* ItemRarityName(ItemRarity rarity) {
  switch (rarity) {
    case ItemRarity::Common: return "Common";
    case ItemRarity::Rare: return "Rare";
    case ItemRarity::Epic: return "Epic";
    case ItemRarity::Legendary: return "Legendary";
    default: return "None";
  }
}

}  // namespace game
