#pragma once

#include <cstdint>

#include "game/core/config/ItemRarity.h"
#include "game/core/config/UpgradeableType.h"

namespace game {

// What the player data reads of the static configuration: the season in play, its loading,
// and the coin worth of missing upgrade material.
class IPlayerConfig {
 public:
  virtual ~IPlayerConfig() = default;
  virtual std::int32_t LastSeasonIndex() = 0;
  // Reloads the configuration of the town in play after a town switch.
  virtual void HandleContentChanged() = 0;
  virtual void LoadSeasonData() = 0;
  // The starting cash of the loaded season.
  virtual double StartingCash() = 0;
  virtual float MissingCardEqualsCoinAmount(ItemRarity rarity, std::int32_t count, UpgradeableType type) = 0;
  virtual float MissingColaEqualsCoinAmount(std::int32_t count) = 0;

  // The configuration in use; none until the game sets it.
  static IPlayerConfig* Current();
  static void SetCurrent(IPlayerConfig* config);
};

}  // namespace game
