#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "game/core/config/ItemRarity.h"

namespace game {

// What the reward card look-ups of the view settings ask of the game state.
class RewardCardLookups {
 public:
  // The rarity of the character, or none when there is no such character.
  static std::optional<ItemRarity> CharacterRarity(int characterId);
  // Common, Rare and Epic colours; white for any other rarity or none.
  static engine::Color ColorByRarity(std::optional<ItemRarity> rarity, const engine::Color& common,
                                     const engine::Color& rare, const engine::Color& epic);
  // True while the town in play is an event town; false without player data.
  static bool InEventTown();
};

}  // namespace game
