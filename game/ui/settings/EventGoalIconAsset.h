#pragma once

#include "game/core/AssetReferenceSprite.h"
#include "game/ui/settings/GoalIconAsset.h"

namespace game {

// A goal icon row with the town's own picture.
struct EventGoalIconAsset : GoalIconAsset {
  AssetReferenceSprite _icon;

  const AssetReferenceSprite& Icon() const { return _icon; }

  template <class V>
  void Fields(V& v) {
    GoalIconAsset::Fields(v);
    v("_icon", _icon);
  }
};

}  // namespace game
