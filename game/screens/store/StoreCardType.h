/*
 * The values double as alternative indexes of the view model's StoreItem.
 */
#pragma once

#include <cstdint>

namespace game {

enum class StoreCardType : std::int32_t { TimeSkip = 0, Cola = 1, Coin = 2 };

}  // namespace game
