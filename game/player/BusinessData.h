#pragma once

#include <cstdint>

#include "game/player/GsonSchema.h"

namespace game {

// One business of the season on the map.
class BusinessData : public GsonObject {
 public:
  GSON_VALUE(std::int32_t, BusinessID, 0)
  GSON_VALUE(std::int32_t, CustomerCount, 0)
  GSON_VALUE(bool, IsBuilt, false)
  GSON_VALUE(bool, HasAutoCollect, false)
  GSON_VALUE(bool, IsCashWaiting, false)
  GSON_VALUE(std::int32_t, NumOfCollect, 0)
  GSON_VALUE(DateTime, ProductionStartingTime, DateTime::MinValue())

  static const GsonSchema& Schema();
};

}  // namespace game
