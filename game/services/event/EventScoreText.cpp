/*
 * Formats a score with two fixed decimals, then trims it: 12.50 gives "12.5".
 */
#include "game/services/event/EventScoreText.h"

#include <charconv>
#include <cmath>

namespace game {

std::string EventScoreNumberText(double number) {
  if (!std::isfinite(number)) {
    return "0";
  }
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::fixed, 2);
  if (error != std::errc{}) {
    return "0";
  }
  std::string text(buffer, end);
  // 100.00 shrinks to "100." and stops at the point, so the whole number keeps its zeros.
  while (!text.empty() && text.back() == '0') {
    text.pop_back();
  }
  if (!text.empty() && text.back() == '.') {
    text.pop_back();
  }
  // -0.001 prints as "-0.00" and trims to "-0".
  return text == "-0" ? "0" : text;
}

}  // namespace game
