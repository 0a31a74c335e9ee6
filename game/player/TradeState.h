#pragma once

#include <cstdint>

namespace game {

// A map trade offer is pending (HoldOn) or the trade waits for its next time (Cooldown).
enum class TradeState : std::int32_t {
  HoldOn = 0,
  Cooldown = 1,
};

}  // namespace game
