#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/core/RandomSource.h"

namespace game {

class EnumerableExtension {
 public:
  // The items in random order.
  template <class T>
  static std::vector<T> Shuffle(std::vector<T> items) {
    std::shuffle(items.begin(), items.end(), RandomSource::Shared().Engine());
    return items;
  }

  // count items in random order (all of them when there are fewer).
  template <class T>
  static std::vector<T> PickRandom(const std::vector<T>& items, int count) {
    std::vector<T> shuffled = Shuffle(items);
    const std::size_t kept = std::min(shuffled.size(), static_cast<std::size_t>(std::max(count, 0)));
    shuffled.erase(shuffled.begin() + static_cast<std::ptrdiff_t>(kept), shuffled.end());
    return shuffled;
  }

  // One random item, or none for no items.
  template <class T>
  static const T* PickRandom(const std::vector<T>& items) {
    if (items.empty()) {
      return nullptr;
    }
    return &items[static_cast<std::size_t>(RandomSource::Shared().NextInt(0, static_cast<std::int64_t>(items.size())))];
  }
};

}  // namespace game
