/*
 * Saves when the free bonus was last obtained and a count of times obtained.
 */
#pragma once

#include <cstdint>

#include "game/player/GsonSchema.h"

namespace game {

// Free bonus bookkeeping.
class FreeBonusData : public GsonObject {
 public:
  GSON_VALUE(DateTime, LastObtainTime, DateTime::MinValue())
  GSON_VALUE(std::int32_t, ObtainTimesOfDay, 0)

  static const GsonSchema& Schema();
};

}  // namespace game
