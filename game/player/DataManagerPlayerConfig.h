#pragma once

#include <cstdint>

#include "game/player/IPlayerConfig.h"

namespace game {

class UserData;

// What the player data reads of DataManager: the town switch and the season move reload the
// configuration of the town and season that the player data has in play. A load that fails is
// logged by DataManager; the player data keeps going with what was loaded before.
class DataManagerPlayerConfig : public IPlayerConfig {
 public:
  explicit DataManagerPlayerConfig(UserData& userData) : userData_(userData) {}

  std::int32_t LastSeasonIndex() override;
  void HandleContentChanged() override;
  void LoadSeasonData() override;
  double StartingCash() override;
  float MissingCardEqualsCoinAmount(ItemRarity rarity, std::int32_t count, UpgradeableType type) override;
  float MissingColaEqualsCoinAmount(std::int32_t count) override;

 private:
  bool IsEventTown();
  int ActiveSeasonIndex();

  UserData& userData_;
};

}  // namespace game
