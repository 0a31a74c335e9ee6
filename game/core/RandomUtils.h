#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace game {

// Weighted picks over rows that implement IWeightObject, held by value or by (smart) pointer;
// a null row weighs 0. The caller's list is never reordered.
class RandomUtils {
 public:
  template <class T>
  static int WeightOf(const T& row) {
    if constexpr (requires { row.GetWeight(); }) {
      return row.GetWeight();
    } else {
      return row ? row->GetWeight() : 0;
    }
  }

  template <class T>
  static int WeightSum(const std::vector<T>& list) {
    int sum = 0;
    for (const T& row : list) {
      sum += WeightOf(row);
    }
    return sum;
  }

  // One row drawn by weight, or none for an empty list or a weight sum of 0 or less; the only row
  // of a list of one.
  template <class T>
  static const T* GetRandomObject(const std::vector<T>& list) {
    if (list.size() <= 1) {
      return list.empty() ? nullptr : &list.front();
    }
    const std::ptrdiff_t index = PickWeightedIndex(Weights(list));
    return index < 0 ? nullptr : &list[static_cast<std::size_t>(index)];
  }

  // count distinct rows, each scored by its weight plus a random share of the weight sum, highest
  // first. The whole list as it stands when count is 0 or less, at least the list size, or the
  // weight sum is 0 or less.
  template <class T>
  static std::vector<T> GetRandomList(const std::vector<T>& list, int count) {
    const std::vector<int> weights = Weights(list);
    if (count <= 0 || static_cast<std::size_t>(count) >= list.size() || Sum(weights) <= 0) {
      return list;
    }
    std::vector<T> picked;
    picked.reserve(static_cast<std::size_t>(count));
    for (const std::size_t index : RankByScore(weights, static_cast<std::size_t>(count))) {
      picked.push_back(list[index]);
    }
    return picked;
  }

  // length characters drawn from the digits and the lower-case letters.
  static std::string GenerateRandomString(int length);

 private:
  template <class T>
  static std::vector<int> Weights(const std::vector<T>& list) {
    std::vector<int> weights;
    weights.reserve(list.size());
    for (const T& row : list) {
      weights.push_back(WeightOf(row));
    }
    return weights;
  }
  static std::int64_t Sum(std::span<const int> weights);
  static std::ptrdiff_t PickWeightedIndex(std::span<const int> weights);
  static std::vector<std::size_t> RankByScore(std::span<const int> weights, std::size_t count);
};

}  // namespace game
