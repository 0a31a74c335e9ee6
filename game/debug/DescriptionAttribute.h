#pragma once

#include <string_view>

namespace game {

// An enumeration member's text for the people who set it.
struct DescriptionAttribute {
  std::string_view text;
};

}  // namespace game
