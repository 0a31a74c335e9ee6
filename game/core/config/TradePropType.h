#pragma once

#include <cstdint>

namespace game {

// Kind of prop handed over or received in a map trade.
enum class TradePropType : std::int32_t {
  MainCharacterCard = 1,
  CommonOrRareCharacterCard = 2,
  BusinessCard = 3,
  Cola = 4,
  Coins = 5,
};

}  // namespace game
