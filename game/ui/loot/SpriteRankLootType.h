#pragma once

#include <vector>

#include "game/ui/loot/LootType.h"
#include "game/ui/loot/LootTypeSpriteRank.h"

namespace game {

// A loot kind shown in denominations: a large amount flies as fewer icons of higher rank.
class SpriteRankLootType : public LootType {
 public:
  LootKind Kind() const override { return LootKind::Currency; }
  // The amount (a double) split over the ranks, largest first, at most maxSpriteCount icons.
  std::vector<LootSprite> GetSprites(const LootAmountOrData& amountOrData, double maxSpriteCount) const override;

  std::vector<LootTypeSpriteRank> _lootSpriteRanks;

 protected:
  template <class V>
  void SpriteRankFields(V& v) {
    LootTypeFields(v);
    v("_lootSpriteRanks", _lootSpriteRanks);
  }

 private:
  // Indexes into _lootSpriteRanks by amount, largest first; indexes survive a copy of the kind.
  const std::vector<std::size_t>& SortedRanks() const;

  mutable std::vector<std::size_t> _sortedRanks;
};

}  // namespace game
