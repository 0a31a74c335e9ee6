/*
 * Declares a record whose defaults describe no deal yet: ID 0, nothing claimed or purchased, and
 * the earliest date as expiry.
 */
#pragma once

#include <cstdint>

#include "game/player/GsonSchema.h"

namespace game {

// The last special deal offered.
class SpecialDealData : public GsonObject {
 public:
  GSON_VALUE(std::int32_t, SpecialDealID, 0)
  GSON_VALUE(bool, HasClaimed, false)
  GSON_VALUE(bool, HasPurchased, false)
  GSON_VALUE(DateTime, ExpiredDateTime, DateTime::MinValue())

  static const GsonSchema& Schema();
};

}  // namespace game
