#pragma once

#include <algorithm>
#include <cctype>
#include <string>

namespace game {

// The galleries' names in capitals, as the cards and dialogs show them.
inline std::string UpperCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

}  // namespace game
