#pragma once

#include <cstdint>

namespace game {

// Reward kinds; currency ids are 1 cash, 2 gold coins, 3 cola.
enum class PropType : std::int32_t {
  None = 0,
  Currency = 1,
  BusinessCard = 2,
  Character = 3,
  CharacterCard = 4,
  Skin = 5,
  SkinCard = 6,
};

}  // namespace game
