/*
 * Declares the attribute table of DebugName in the form EnumHelper expects, with descriptions as
 * its one attribute type.
 */
#pragma once

#include <span>
#include <variant>

#include "game/core/DebugName.h"
#include "game/debug/DescriptionAttribute.h"
#include "game/debug/EnumHelper.h"

namespace game {

// Each switch's description.
template <>
struct EnumAttributes<DebugName> {
  using Attribute = std::variant<DescriptionAttribute>;
  static std::span<const EnumMemberAttributes<DebugName, Attribute>> Members();
};

}  // namespace game
