#pragma once

#include <cstdint>
#include <optional>

#include "game/core/config/ItemRarity.h"
#include "game/core/config/UpgradeCost.h"
#include "game/core/config/UpgradeableType.h"

namespace game {

// A card item (a business card or a character) as the wallet sees it.
class IUpgradeable {
 public:
  virtual ~IUpgradeable() = default;
  // The cost of the next level; none at the top level or without a cost table.
  virtual std::optional<UpgradeCost> GetUpgradeCosts() = 0;
  virtual bool HasNextLevel() = 0;
  virtual std::int32_t GetCurrentLevel() = 0;
  virtual UpgradeableType GetUpgradeableType() = 0;
  virtual std::int32_t GetNumberOfOwnedCards() = 0;
  virtual bool ChangeNumberOfOwnedCards(std::int32_t amount) = 0;
  virtual bool Upgrade() = 0;
  virtual bool IsUnlocked() = 0;
  // False when already unlocked.
  virtual bool Unlock() = 0;
  virtual ItemRarity GetItemRarity() = 0;
  virtual std::int32_t GetUpgradeableId() = 0;
};

}  // namespace game
