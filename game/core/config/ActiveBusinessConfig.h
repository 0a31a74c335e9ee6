#pragma once

#include <vector>

#include "game/core/config/AutoCollectInfo.h"
#include "game/core/config/Breakpoint.h"
#include "game/core/config/IUniqueWithinType.h"

namespace game {

// One business's part in one season: its milestones and its automation rule.
struct ActiveBusinessConfig : IUniqueWithinType {
  int _relativeBusinessId = 0;
  // In ascending customer count.
  std::vector<Breakpoint> _breakpoints;
  game::AutoCollectInfo _autoCollectInfo;

  int RelativeBusinessId() const { return _relativeBusinessId; }
  const std::vector<Breakpoint>& breakpoints() const { return _breakpoints; }
  const game::AutoCollectInfo& AutoCollectInfo() const { return _autoCollectInfo; }
  int GetUniqueId() const override { return _relativeBusinessId; }

  template <class V>
  void Fields(V& v) {
    v("_relativeBusinessId", _relativeBusinessId);
    v("_breakpoints", _breakpoints);
    v("_autoCollectInfo", _autoCollectInfo);
  }
};

}  // namespace game
