#pragma once

#include <vector>

#include "game/core/config/BusinessConfig.h"
#include "game/core/config/SeasonConfig.h"

namespace game::content {

// A season should take roughly 30 to 90 minutes of active play, and a player should never wait
// more than a few minutes with nothing to buy. The simulation below is a little quicker than a
// person (it taps half a second after a cycle ends and buys the best offer the moment it can),
// so the bounds leave some room on both sides.
inline constexpr double kMinSeasonMinutes = 25;
inline constexpr double kMaxSeasonMinutes = 95;
inline constexpr double kMaxWaitSeconds = 180;

struct PacingReport {
  bool completed = false;      // enough goals claimed to unlock the boss
  double minutes = 0;          // play time until then
  double longestWaitSeconds = 0;  // longest stretch without a purchase
  double cashEarned = 0;          // cash obtained until then
};

// Plays one season: builds, buys customers by the best revenue per cash, collects, buys each
// automation as soon as its manager is unlocked and the cash is there, and claims goals in list order.
PacingReport SimulateSeason(const SeasonConfig& season, const std::vector<BusinessConfig>& businesses);

}  // namespace game::content
