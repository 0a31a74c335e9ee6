#pragma once

#include <string>

namespace game {

// The suffix written after a number of `unit` powers of one thousand (1 thousands, 2 millions...).
struct MoneyUnit {
  int unit = 0;
  std::string abbr;

  template <class V>
  void Fields(V& v) {
    v("unit", unit);
    v("abbr", abbr);
  }
};

}  // namespace game
