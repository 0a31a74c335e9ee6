/*
 * Returns one icon with the same default sprite for every character, or none for other loot data.
 */
#include "game/ui/loot/CharacterCardLootType.h"

namespace game {

std::vector<LootSprite> CharacterCardLootType::GetSprites(const LootAmountOrData& amountOrData, double) const {
  const auto* cards = std::get_if<CharacterAmountOrData>(&amountOrData);
  if (cards == nullptr) {
    return {};
  }
  return {LootSprite{_defaultSpriteAsset.asset(), this, *cards}};
}

}  // namespace game
