#pragma once

#include <cstddef>
#include <cstdint>

namespace game {

// The four screens of the interface; None before the first one is shown.
enum class ScreenID : std::int32_t { None = 0, Map = 1, Swag = 2, Business = 3, Character = 4, Store = 5 };
// One past the last id: the size of the screen table.
constexpr std::size_t ScreenIDCount = static_cast<std::size_t>(ScreenID::Store) + 1;

}  // namespace game
