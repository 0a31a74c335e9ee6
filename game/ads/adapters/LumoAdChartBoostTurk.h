#pragma once

#include "game/ads/adapters/LumoAdTurk.h"

namespace game {

// Chartboost has a key but no integration: neither format is ever loaded on it.
class LumoAdChartBoostTurk : public LumoAdTurk {
 public:
  std::string Platform() const override { return "chartboost"; }
};

}  // namespace game
