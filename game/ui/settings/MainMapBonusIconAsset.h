#pragma once

#include "game/core/ResourcesReferenceSprite.h"
#include "game/ui/settings/BonusIconAsset.h"

namespace game {

// A bonus icon of the built-in resources.
struct MainMapBonusIconAsset : BonusIconAsset {
  ResourcesReferenceSprite _bonusIconSprite;

  template <class V>
  void Fields(V& v) {
    BonusIconAsset::Fields(v);
    v("_bonusIconSprite", _bonusIconSprite);
  }
};

}  // namespace game
