#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::LumoAdUnitText {

// An ad unit as the configuration writes it: "network#placementId#cap".
inline constexpr char Separator = '#';

// Every field between separators, empty ones included.
std::vector<std::string> Split(std::string_view text);

// A decimal 32-bit whole number with optional surrounding blanks and one leading sign; none for
// anything else, an overflow included.
std::optional<std::int32_t> ParseCap(std::string_view text);

}  // namespace game::LumoAdUnitText
