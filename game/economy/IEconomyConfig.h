#pragma once

#include <vector>

#include "game/core/config/ActiveBusinessConfig.h"
#include "game/core/config/BusinessConfig.h"
#include "game/core/config/CharacterConfig.h"
#include "game/core/config/ItemRarity.h"
#include "game/core/config/UpgradeCost.h"
#include "game/core/config/UpgradeableType.h"

namespace game {

// What the economy reads of the static configuration of the town in play.
class IEconomyConfig {
 public:
  virtual ~IEconomyConfig() = default;
  virtual const std::vector<BusinessConfig>& BusinessConfigs() const = 0;
  virtual const std::vector<CharacterConfig>& CharacterConfigs() const = 0;
  // None when the season in play has no entry for the business.
  virtual const ActiveBusinessConfig* FindActiveBusinessById(int businessId) const = 0;
  virtual const UpgradeCost* GetUpgradeCostsByRarity(ItemRarity rarity, int index, UpgradeableType type) const = 0;
};

}  // namespace game
