#pragma once

#include "game/core/config/BonusType.h"
#include "game/ui/settings/SettingsColor.h"

namespace game {

// A bonus icon's type and background.
struct BonusIconAsset {
  BonusType _bonusType = BonusType::None;
  SettingsColor _bgColor;

  template <class V>
  void Fields(V& v) {
    v("_bonusType", _bonusType);
    v("_bgColor", _bgColor);
  }
};

}  // namespace game
