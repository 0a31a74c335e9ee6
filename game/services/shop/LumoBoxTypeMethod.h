/*
 * Tells the three store box types apart from the other box types.
 */
#pragma once

#include "game/core/config/LumoBoxType.h"

namespace game {

struct LumoBoxTypeMethod {
  static constexpr bool IsStoreBox(LumoBoxType type) {
    return type == LumoBoxType::StoreLegendary || type == LumoBoxType::StoreGold || type == LumoBoxType::StoreFree;
  }
};

}  // namespace game
