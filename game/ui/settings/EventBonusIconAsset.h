#pragma once

#include "game/core/AssetReferenceSprite.h"
#include "game/ui/settings/BonusIconAsset.h"

namespace game {

// A bonus icon that follows the town.
struct EventBonusIconAsset : BonusIconAsset {
  AssetReferenceSprite _bonusIconSprite;

  const AssetReferenceSprite& BonusIconSprite() const { return _bonusIconSprite; }

  template <class V>
  void Fields(V& v) {
    BonusIconAsset::Fields(v);
    v("_bonusIconSprite", _bonusIconSprite);
  }
};

}  // namespace game
