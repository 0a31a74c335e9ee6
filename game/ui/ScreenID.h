#pragma once

#include <cstdint>

namespace game {

// The four screens of the interface; None before the first one is shown.
enum class ScreenID : std::int32_t { None = 0, Map = 1, Swag = 2, Business = 3, Character = 4, Store = 5 };

}  // namespace game
