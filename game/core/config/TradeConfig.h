/*
 * Holds the trade offers as one list; each entry carries the weight that sets it against the
 * others.
 */
#pragma once

#include <vector>

#include "game/core/config/TradeItemConfig.h"

namespace game {

struct TradeConfig {
  std::vector<TradeItemConfig> _tradeItemConfigs;

  const std::vector<TradeItemConfig>& TradeItemConfigs() const { return _tradeItemConfigs; }

  template <class V>
  void Fields(V& v) {
    v("_tradeItemConfigs", _tradeItemConfigs);
  }
};

}  // namespace game
