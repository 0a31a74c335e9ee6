#pragma once

#include <cstdint>

namespace game {

// Main marks the main (boss fight) character.
enum class SpecialCharacter : std::int32_t {
  None = 0,
  Main = 1,
};

}  // namespace game
