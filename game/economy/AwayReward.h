#pragma once

#include "game/core/TimeSpan.h"

namespace game {

// The offline earnings of a town: how long it was away and the cash it was paid.
struct AwayReward {
  TimeSpan AwayTimeSpan;
  double AwayCashAmount = 0;
};

}  // namespace game
