/*
 * Makes random identifier text from a generator that each thread seeds once for itself.
 */
#include "game/core/config/Breakpoint.h"

#include <random>

namespace game {

std::string Breakpoint::NewGuidText() {
  static constexpr char kHex[] = "0123456789abcdef";
  thread_local std::mt19937_64 random{std::random_device{}()};
  std::string text;
  text.reserve(36);
  std::uint64_t bits = random();
  for (int i = 0; i < 32; ++i) {
    if (i == 16) {
      // One 64-bit draw holds 16 digits of 4 bits, so the second half needs another.
      bits = random();
    }
    if (i == 8 || i == 12 || i == 16 || i == 20) {
      text.push_back('-');
    }
    text.push_back(kHex[bits & 0xF]);
    bits >>= 4;
  }
  return text;
}

}  // namespace game
