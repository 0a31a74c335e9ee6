#pragma once

#include <cstdint>
#include <random>

namespace game {

// The game's one source of random draws. Tests seed the shared source to draw deterministically.
class RandomSource {
 public:
  static RandomSource& Shared();

  explicit RandomSource(std::uint64_t seed = std::random_device{}()) : engine_(seed) {}

  void Seed(std::uint64_t seed) { engine_.seed(seed); }
  // Uniform in [0, 1).
  double NextDouble();
  // Uniform whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
  std::int64_t NextInt(std::int64_t minInclusive, std::int64_t maxExclusive);
  std::mt19937_64& Engine() { return engine_; }

 private:
  std::mt19937_64 engine_;
};

}  // namespace game
