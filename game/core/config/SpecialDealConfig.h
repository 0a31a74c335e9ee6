/*
 * Holds the special deals as one list, unfiltered: each entry names its own season, so readers
 * must select by it.
 */
#pragma once

#include <vector>

#include "game/core/config/SpecialDealLocalItemConfig.h"

namespace game {

struct SpecialDealConfig {
  std::vector<SpecialDealLocalItemConfig> _specialDealItems;

  const std::vector<SpecialDealLocalItemConfig>& SpecialDealItems() const { return _specialDealItems; }

  template <class V>
  void Fields(V& v) {
    v("_specialDealItems", _specialDealItems);
  }
};

}  // namespace game
