#pragma once

#include <cstdint>

namespace game {

// What the next level of a card item still needs, and its worth in gold coins.
struct AffordUpgradeInfo {
  bool CanAffordUpgradeByMaterial = false;
  std::int32_t MissingCard = 0;
  std::int32_t MissingCola = 0;
  std::int32_t MissingEqualsCoinsAmount = 0;
};

}  // namespace game
