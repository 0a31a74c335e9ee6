#pragma once

#include <string>
#include <vector>

#include "game/core/config/IUpgradeableConfig.h"

namespace game {

// One business card: payout and duration of a cycle, the customer price table and the card perks.
struct BusinessConfig : IUpgradeableConfig {
  int ID = 0;
  double payout = 0;
  ItemRarity _businessRarity = ItemRarity::Common;
  double costCoefficient = 0;
  // Entry k is the price of customer level k+1; entry 0 is the build price.
  std::vector<double> costFrom0To100;
  double duration = 0;
  int commonCharacterId = 0;
  int rareCharacterId = 0;
  // Entry k is the perk gained on reaching card level k+1.
  std::vector<UpgradePerk> upgradeBonuses;
  std::string displayname;

  int Id() const { return ID; }
  double BaseProfit() const { return payout; }
  double Duration() const { return duration; }
  const std::vector<double>& CostFrom0To100() const { return costFrom0To100; }
  int CommonCharacterId() const { return commonCharacterId; }
  int RareCharacterId() const { return rareCharacterId; }
  const std::string& DisplayName() const { return displayname; }

  const std::vector<UpgradePerk>& GetUpgradeBonuses() const override { return upgradeBonuses; }
  ItemRarity GetItemRarity() const override { return _businessRarity; }
  int GetPropId() const override { return ID; }

  double BuildCost() const;
  // Price of customer level `level` (from 1): the table, then the last entry grown by the coefficient.
  double costAtLevel(int level) const;
  // Sum of the prices of levels level+1 to level+count; 0 when count <= 0.
  double GetNextUpgradeCostAtLevel(int level, int count) const;

  template <class V>
  void Fields(V& v) {
    v("ID", ID);
    v("payout", payout);
    v("_businessRarity", _businessRarity);
    v("costCoefficient", costCoefficient);
    v("costFrom0To100", costFrom0To100);
    v("duration", duration);
    v("commonCharacterId", commonCharacterId);
    v("rareCharacterId", rareCharacterId);
    v("upgradeBonuses", upgradeBonuses);
    v("displayname", displayname);
  }
};

}  // namespace game
