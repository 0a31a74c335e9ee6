#pragma once

#include <cstdint>

namespace game {

// The saved half of a card item: its level (0 = locked) and its owned cards.
class IUpgradeableData {
 public:
  virtual ~IUpgradeableData() = default;
  virtual std::int32_t GetCurrentLevel() = 0;
  virtual std::int32_t GetNumOfCard() = 0;
  virtual void Upgrade() = 0;
  // The amount may be negative.
  virtual void ChangeNumOfCard(std::int32_t amount) = 0;
  virtual void Unlock() = 0;
};

}  // namespace game
