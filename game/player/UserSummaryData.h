#pragma once

#include <cstdint>

namespace game {

class UserData;

// A few figures of the main town, for the backend's check of two saves against each other.
struct UserSummaryData {
  std::int32_t Coins = 0;
  std::int32_t Cola = 0;
  std::int64_t LastSaveTimestamp = 0;
  std::int32_t SeasonIndex = 0;
  std::int32_t ReachedGoalCount = 0;

  static UserSummaryData Of(UserData& data);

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
