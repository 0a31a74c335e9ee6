#include "game/core/config/BusinessConfig.h"

#include <cmath>

namespace game {

// An empty price table is rejected by the loader; the guards only keep a bad record from reading out of range.
double BusinessConfig::BuildCost() const { return costFrom0To100.empty() ? 0 : costFrom0To100.front(); }

double BusinessConfig::costAtLevel(int level) const {
  const int n = static_cast<int>(costFrom0To100.size());
  if (n == 0) {
    return 0;
  }
  if (level <= n) {
    return costFrom0To100[level < 1 ? 0 : level - 1];
  }
  return costFrom0To100[n - 1] * std::pow(costCoefficient, level - n);
}

double BusinessConfig::GetNextUpgradeCostAtLevel(int level, int count) const {
  double sum = 0;
  for (int i = 1; i <= count; ++i) {
    sum += costAtLevel(level + i);
  }
  return sum;
}

}  // namespace game
