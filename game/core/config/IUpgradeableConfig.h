#pragma once

#include <vector>

#include "game/core/config/ItemRarity.h"
#include "game/core/config/UpgradePerk.h"

namespace game {

// The definition of a card item: one perk per level, a rarity and the prop id.
class IUpgradeableConfig {
 public:
  virtual ~IUpgradeableConfig() = default;
  virtual const std::vector<UpgradePerk>& GetUpgradeBonuses() const = 0;
  virtual ItemRarity GetItemRarity() const = 0;
  virtual int GetPropId() const = 0;
};

}  // namespace game
