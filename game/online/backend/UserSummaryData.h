#pragma once

#include <cstdint>

namespace game {

// What a player sees of a saved progress before choosing it.
struct UserSummaryData {
  std::int32_t Coins = 0;
  std::int32_t Cola = 0;
  std::int64_t LastSaveTimestamp = 0;  // Unix milliseconds
  std::int32_t SeasonIndex = 0;
  std::int32_t ReachedGoalCount = 0;
  template <class V>
  void Fields(V& v) {
    v("Coins", Coins);
    v("Cola", Cola);
    v("LastSaveTimestamp", LastSaveTimestamp);
    v("SeasonIndex", SeasonIndex);
    v("ReachedGoalCount", ReachedGoalCount);
  }
};

}  // namespace game
