/*
 * Turns integer weights into random choices and builds random strings, all drawing on the shared
 * RandomSource. PickWeightedIndex and RankByScore both go through IndicesByDescending, which sorts
 * positions instead of rows, so their results are indices into the caller's untouched list. The
 * header's templates collect the weights first and map the indices back to rows.
 */
#include "game/core/RandomUtils.h"

#include <algorithm>
#include <numeric>
#include <string_view>

#include "game/core/RandomSource.h"

namespace game {
namespace {

constexpr std::string_view Characters = "0123456789abcdefghijklmnopqrstuvwxyz";

// Indices of the rows ordered by a key, highest first (ties keep list order, so seeded draws repeat).
template <class Key>
std::vector<std::size_t> IndicesByDescending(std::span<const Key> keys) {
  std::vector<std::size_t> order(keys.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[a] > keys[b]; });
  return order;
}

}  // namespace

std::int64_t RandomUtils::Sum(std::span<const int> weights) {
  // The 64-bit start value makes the whole addition 64-bit, so large int weights don't overflow.
  return std::accumulate(weights.begin(), weights.end(), std::int64_t{0});
}

std::ptrdiff_t RandomUtils::PickWeightedIndex(std::span<const int> weights) {
  const std::int64_t sum = Sum(weights);
  if (sum <= 0) {
    return -1;
  }
  const double r = RandomSource::Shared().NextDouble();
  std::int64_t running = 0;
  for (const std::size_t index : IndicesByDescending(weights)) {
    running += weights[index];
    // Weights 1, 3 and 6 are walked as 6, 3, 1 with a sum of 10: r = 0.7 passes 0.6 and stops at
    // 0.9, giving index 1.
    if (r <= static_cast<double>(running) / static_cast<double>(sum)) {
      return static_cast<std::ptrdiff_t>(index);
    }
  }
  return -1;
}

std::vector<std::size_t> RandomUtils::RankByScore(std::span<const int> weights, std::size_t count) {
  const std::int64_t sum = Sum(weights);
  RandomSource& random = RandomSource::Shared();
  std::vector<std::int64_t> scores;
  scores.reserve(weights.size());
  for (const int weight : weights) {
    scores.push_back(weight + random.NextInt(0, sum));
  }
  std::vector<std::size_t> order = IndicesByDescending(std::span<const std::int64_t>(scores));
  // count must not exceed the number of weights, or resize would append zeros that read as index
  // 0; GetRandomList checks this first.
  order.resize(count);
  return order;
}

std::string RandomUtils::GenerateRandomString(int length) {
  RandomSource& random = RandomSource::Shared();
  std::string text;
  for (int i = 0; i < length; ++i) {
    text += Characters[static_cast<std::size_t>(random.NextInt(0, static_cast<std::int64_t>(Characters.size())))];
  }
  return text;
}

}  // namespace game
