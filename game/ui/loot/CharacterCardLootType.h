#pragma once

#include "game/core/ResourcesReferenceSprite.h"
#include "game/ui/loot/LootType.h"

namespace game {

// Character cards fly as one icon showing the small character.
class CharacterCardLootType : public LootType {
 public:
  using CharacterAmountOrData = game::CharacterAmountOrData;

  LootKind Kind() const override { return LootKind::CharacterCard; }
  std::vector<LootSprite> GetSprites(const LootAmountOrData& amountOrData, double maxSpriteCount) const override;

  ResourcesReferenceSprite _defaultSpriteAsset;

  template <class V>
  void Fields(V& v) {
    LootTypeFields(v);
    v("_defaultSpriteAsset", _defaultSpriteAsset);
  }
};

}  // namespace game
