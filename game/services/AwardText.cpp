/*
 * Reads numbers and fields out of configuration text and checks whether an amount fits the type it
 * will be stored in. The two number readers share one strict parser that accepts a text only as a
 * whole, so a partly numeric text reads as none, not as its leading digits. Split returns views
 * into the caller's text, which must outlive them.
 */
#include "game/services/AwardText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace game {

namespace {

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
    text.remove_prefix(1);
  }
  // The carriage return is dropped only at the end, where text with CRLF line ends leaves it.
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
    text.remove_suffix(1);
  }
  return text;
}

template <class T>
std::optional<T> Parse(std::string_view text) {
  text = Trim(text);
  // std::from_chars takes no leading plus, so "+5" would be rejected without this step.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
  }
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end test rejects trailing characters: "12x" stops at the x and reads as none.
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::vector<std::string_view> AwardText::Split(std::string_view text, char separator) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      // The rest after the last separator is a field too, so an empty text gives one empty field.
      fields.push_back(text.substr(start));
      return fields;
    }
    fields.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

std::optional<int> AwardText::ToInt(std::string_view text) { return Parse<int>(text); }

std::optional<double> AwardText::ToDouble(std::string_view text) {
  const std::optional<double> value = Parse<double>(text);
  return value && std::isfinite(*value) ? value : std::nullopt;
}

bool AwardText::FitsKind(double amount, bool cash, bool rangeBound) {
  if (!std::isfinite(amount)) {
    return false;
  }
  if (!cash) {
    // The range test comes after rounding: 2147483647.4 becomes 2147483647 and fits, while
    // 2147483647.6 rounds past the limit.
    const double whole = std::nearbyint(amount);
    return whole >= std::numeric_limits<std::int32_t>::min() && whole <= std::numeric_limits<std::int32_t>::max();
  }
  // An amount of 1e39 fits as fixed cash but not as a range bound, since it exceeds the largest
  // float.
  return !rangeBound || std::abs(amount) <= std::numeric_limits<float>::max();
}

}  // namespace game
