/*
 * Holds the number suffixes as one list, visited under "Units".
 */
#pragma once

#include <vector>

#include "game/core/config/MoneyUnit.h"

namespace game {

struct MoneyUnits {
  std::vector<MoneyUnit> Units;

  template <class V>
  void Fields(V& v) {
    v("Units", Units);
  }
};

}  // namespace game
