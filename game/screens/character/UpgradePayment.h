#pragma once

#include <optional>

#include "game/player/AffordUpgradeInfo.h"

namespace game {

// The galleries' rule for buying what a card's next level is missing with gold coins.
class UpgradePayment {
 public:
  // Whether the player's gold coins (with the amounts still flying to the HUD) cover the missing
  // materials; when they do not, the store's shortage toast shows.
  static bool CoinsCoverMissing(const std::optional<AffordUpgradeInfo>& afford);
};

}  // namespace game
