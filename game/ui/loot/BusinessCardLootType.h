#pragma once

#include "game/ui/loot/LootType.h"

namespace game {

// Business cards fly as one icon: the business's own icon.
class BusinessCardLootType : public LootType {
 public:
  using BusinessCardAmountOrData = game::BusinessCardAmountOrData;

  LootKind Kind() const override { return LootKind::BusinessCard; }
  std::vector<LootSprite> GetSprites(const LootAmountOrData& amountOrData, double maxSpriteCount) const override;

  template <class V>
  void Fields(V& v) {
    LootTypeFields(v);
  }
};

}  // namespace game
