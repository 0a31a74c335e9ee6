#pragma once

#include <cstdint>
#include <variant>

#include "game/core/config/PropType.h"

namespace game {

// One reward: a currency amount, or a number of cards, or a character to unlock.
class RewardItem {
 public:
  // A double for cash, a whole number for everything else.
  using Amount = std::variant<std::int32_t, double>;

  game::PropType PropType = game::PropType::None;
  // The currency id, business id or character id.
  int RewardId = 0;
  Amount RewardAmount = std::int32_t{0};

  bool IsCashReward() const { return PropType == game::PropType::Currency && RewardId == 1; }
  bool IsColaReward() const { return PropType == game::PropType::Currency && RewardId == 3; }
  double AmountAsDouble() const;
  // Cash rounded to the nearest whole number, halves to the even neighbour.
  std::int32_t AmountAsInt() const;
};

}  // namespace game
