#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/core/config/Breakpoint.h"
#include "game/player/UserData.h"
#include "game/services/RewardInfo.h"

namespace game {

// One reached breakpoint waiting for, or playing, its zoom on the site's indicator.
struct BreakpointAnimationSequence {
  game::Breakpoint Breakpoint;
  std::shared_ptr<game::RewardInfo> RewardInfo;
  std::function<void()> OnSequenceFinished;
  // One entry per reward item: the display offset group of a currency reward, -1 for any other;
  // empty without an item list. OffsetCurrencies holds the currency of each entry.
  std::vector<int> CurrencyOffsetIds;
  std::vector<UserData::Currency> OffsetCurrencies;
};

}  // namespace game
