#pragma once

#include <optional>
#include <vector>

#include "game/ui/settings/ArranglIconConfig.h"

namespace game {

// The inline sprite ids of each town's rich text.
struct ArrangelIconSetting {
  // Null entries stand for rows left empty in the asset.
  std::vector<std::optional<ArranglIconConfig>> _arranglIconConfigs;

  // The first row of the theme, or none.
  const ArranglIconConfig* GetArranglIconConfig(::game::EventTheme theme) const;
  // The row of the town in play.
  const ArranglIconConfig* CurArranglIconConfig() const;

  template <class V>
  void Fields(V& v) {
    v("_arranglIconConfigs", _arranglIconConfigs);
  }
};

}  // namespace game
