#pragma once

#include <cstdint>

#include "game/core/config/PropType.h"
#include "game/player/GsonSchema.h"

namespace game {

// An amount of a currency, or a number of cards of one business or character.
class PropInfo : public GsonObject {
 public:
  GSON_VALUE(::game::PropType, PropType, ::game::PropType::None)
  GSON_VALUE(std::int32_t, PropId, 0)
  GSON_VALUE(double, PropAmount, 0.0)

  // Same kind and id; the amounts play no part.
  bool IsSameProp(PropInfo& other) { return PropType() == other.PropType() && PropId() == other.PropId(); }

  static const GsonSchema& Schema();
};

}  // namespace game
