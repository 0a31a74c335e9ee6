#pragma once

#include "engine/ui/Text.h"
#include "game/ui/loot/LootItemDisplay.h"

namespace game {

// A flying character card: the character's picture and "x" with the count.
class CharacterCardLootItemDisplay : public LootItemDisplay {
 public:
  // Scale of the character's picture on the card.
  static constexpr float CharacterScale = 0.4f;

  void RefreshItemDisplay(const LootAmountOrData& amountOrData) override;

  engine::Ref<engine::Text> _numText;
  engine::Ref<engine::Image> _smallCharacter;
};

}  // namespace game
