/*
 * Forwards each configuration query to the data manager, so the economy depends on the interface
 * alone.
 */
#pragma once

#include "game/core/DataManager.h"
#include "game/economy/IEconomyConfig.h"

namespace game {

// The economy's view of the loaded static configuration.
class DataManagerEconomyConfig : public IEconomyConfig {
 public:
  // Keeps a reference without owning it, so the data manager must outlive this object. Card items
  // in turn refer to definitions in its lists, which must stay in place meanwhile.
  explicit DataManagerEconomyConfig(const DataManager& data) : data_(data) {}
  const std::vector<BusinessConfig>& BusinessConfigs() const override { return data_.BusinessConfigs(); }
  const std::vector<CharacterConfig>& CharacterConfigs() const override { return data_.CharacterConfigs(); }
  const ActiveBusinessConfig* FindActiveBusinessById(int businessId) const override {
    return data_.FindActiveBusinessById(businessId);
  }
  const UpgradeCost* GetUpgradeCostsByRarity(ItemRarity rarity, int index, UpgradeableType type) const override {
    return data_.GetUpgradeCostsByRarity(rarity, index, type);
  }

 private:
  const DataManager& data_;
};

}  // namespace game
