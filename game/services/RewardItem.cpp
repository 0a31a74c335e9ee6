#include "game/services/RewardItem.h"

#include "game/player/UserData.h"

namespace game {

double RewardItem::AmountAsDouble() const {
  return std::visit([](auto amount) { return static_cast<double>(amount); }, RewardAmount);
}

std::int32_t RewardItem::AmountAsInt() const {
  if (const auto* whole = std::get_if<std::int32_t>(&RewardAmount)) {
    return *whole;
  }
  return UserData::ToWholeNumber(std::get<double>(RewardAmount));
}

}  // namespace game
