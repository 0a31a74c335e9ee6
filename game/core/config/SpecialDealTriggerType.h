#pragma once

#include <cstdint>

namespace game {

// What starts a special deal.
enum class SpecialDealTriggerType : std::int32_t {
  TheBusinessCustomerRequirement = 1,
  TheCharacterRequirement = 2,
};

}  // namespace game
