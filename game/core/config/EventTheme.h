#pragma once

#include <cstdint>

namespace game {

// Theme of a town; the main town has MainMap.
enum class EventTheme : std::int32_t {
  MainMap = 0,
  Donut = 1,
};

}  // namespace game
