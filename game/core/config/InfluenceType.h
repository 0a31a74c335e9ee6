#pragma once

#include <cstdint>

namespace game {

// What a character's perks boost.
enum class InfluenceType : std::int32_t {
  Fight = 0,
  AllBusiness = 1,
  OneBusiness = 2,
};

}  // namespace game
