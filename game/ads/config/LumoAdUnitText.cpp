/*
 * Cuts a unit text into its fields and reads the cap strictly, answering bad numbers with an empty
 * result instead of an exception.
 */
#include "game/ads/config/LumoAdUnitText.h"

#include <charconv>

namespace game::LumoAdUnitText {

std::vector<std::string> Split(std::string_view text) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(Separator, start);
    if (end == std::string_view::npos) {
      // The rest is added even when empty, so the result has at least one field: "" gives one and
      // "a#" gives two.
      fields.emplace_back(text.substr(start));
      return fields;
    }
    fields.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
}

std::optional<std::int32_t> ParseCap(std::string_view text) {
  constexpr std::string_view Blanks = " \t\r\n\v\f";
  const std::size_t first = text.find_first_not_of(Blanks);
  if (first == std::string_view::npos) {
    return std::nullopt;
  }
  text = text.substr(first, text.find_last_not_of(Blanks) - first + 1);
  // std::from_chars takes a minus but no plus, so the plus is removed by hand; "+-5" is refused
  // here because the remainder would parse as -5.
  if (text.front() == '+') {
    text.remove_prefix(1);
    if (text.empty() || text.front() == '-') {
      return std::nullopt;
    }
  }
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "12x" reads as 12 without an error, so only the end position gives it away.
  if (error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

}  // namespace game::LumoAdUnitText
