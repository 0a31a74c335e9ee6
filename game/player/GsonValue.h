#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <variant>

#include "game/core/DateTime.h"

namespace game {

class GsonObject;

// An enumeration value kept in a bag, apart from plain integers so a read can tell them apart.
struct GsonEnum {
  std::int32_t value = 0;
};

// A list or a plain (non-bag) record held by reference, tagged with its C++ type.
struct GsonRef {
  std::shared_ptr<void> object;
  std::type_index type = typeid(void);
};

// One typed value of a property bag. Nested bags and lists are shared, never null.
using GsonValue = std::variant<bool, std::int32_t, std::int64_t, double, DateTime, std::string, GsonEnum,
                               std::shared_ptr<GsonObject>, GsonRef>;

}  // namespace game
