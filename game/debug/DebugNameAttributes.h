#pragma once

#include <span>
#include <string_view>
#include <variant>

#include "game/core/DebugName.h"
#include "game/debug/EnumHelper.h"

namespace game {

// A member's text for the people who set the switches.
struct DescriptionAttribute {
  std::string_view text;
};

template <>
struct EnumAttributes<DebugName> {
  using Attribute = std::variant<DescriptionAttribute>;
  static std::span<const EnumMemberAttributes<DebugName, Attribute>> Members();
};

}  // namespace game
