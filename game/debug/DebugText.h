#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <vector>

namespace game {

// The whole text as a whole number; none for an empty text or one with anything else in it.
inline std::optional<int> ParseWholeNumber(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

// Split at every separator: two in a row give an empty part.
inline std::vector<std::string> SplitAt(const std::string& text, char separator) {
  std::vector<std::string> parts(1);
  for (const char c : text) {
    if (c == separator) {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

}  // namespace game
