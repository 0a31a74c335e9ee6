#include "game/core/RandomSource.h"

namespace game {

RandomSource& RandomSource::Shared() {
  static RandomSource source;
  return source;
}

double RandomSource::NextDouble() {
  // The top 53 bits as a fraction: never 1, unlike a rounded real distribution.
  return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

std::int64_t RandomSource::NextInt(std::int64_t minInclusive, std::int64_t maxExclusive) {
  if (maxExclusive <= minInclusive) {
    return minInclusive;
  }
  return std::uniform_int_distribution<std::int64_t>(minInclusive, maxExclusive - 1)(engine_);
}

}  // namespace game
