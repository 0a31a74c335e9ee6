#pragma once

#include <vector>

#include "game/core/config/ItemRarity.h"
#include "game/core/config/UpgradeCost.h"
#include "game/core/config/UpgradeableType.h"

namespace game {

// Season count, card upgrade costs and the special character lists of one town.
struct CoreSetting {
  int _seasonCount = 0;
  // Entry k of a cost list is the upgrade from card level k+1 to k+2.
  std::vector<UpgradeCost> _commonBusinessUpgradeCosts;
  std::vector<UpgradeCost> _commonCharacterUpgradeCosts;
  std::vector<UpgradeCost> _rareCharacterUpgradeCosts;
  std::vector<UpgradeCost> _epicCharacterUpgradeCosts;
  std::vector<UpgradeCost> _legendaryCharacterUpgradeCosts;
  std::vector<int> _specialCharacterIdList;
  std::vector<int> _fightCharacterIdList;

  int seasonCount() const { return _seasonCount; }
  const std::vector<UpgradeCost>& commonBusinessUpgradeCosts() const { return _commonBusinessUpgradeCosts; }
  const std::vector<UpgradeCost>& commonCharacterUpgradeCosts() const { return _commonCharacterUpgradeCosts; }
  const std::vector<UpgradeCost>& rareCharacterUpgradeCosts() const { return _rareCharacterUpgradeCosts; }
  const std::vector<UpgradeCost>& epicCharacterUpgradeCosts() const { return _epicCharacterUpgradeCosts; }
  const std::vector<int>& SpecialCharacterIdList() const { return _specialCharacterIdList; }
  const std::vector<int>& FightCharacterIdList() const { return _fightCharacterIdList; }

  // The cost at `index` of that list; none without a list or past its end (the top level).
  const UpgradeCost* GetUpgradeCostsByRarity(ItemRarity rarity, int index, UpgradeableType type) const;
  static const UpgradeCost* GetUpgradeCosts(const std::vector<UpgradeCost>& costs, int index);

  template <class V>
  void Fields(V& v) {
    v("_seasonCount", _seasonCount);
    v("_commonBusinessUpgradeCosts", _commonBusinessUpgradeCosts);
    v("_commonCharacterUpgradeCosts", _commonCharacterUpgradeCosts);
    v("_rareCharacterUpgradeCosts", _rareCharacterUpgradeCosts);
    v("_epicCharacterUpgradeCosts", _epicCharacterUpgradeCosts);
    v("_legendaryCharacterUpgradeCosts", _legendaryCharacterUpgradeCosts);
    v("_specialCharacterIdList", _specialCharacterIdList);
    v("_fightCharacterIdList", _fightCharacterIdList);
  }

 private:
  // The cost list of that rarity and type, or none (a Rare business card has no list).
  const std::vector<UpgradeCost>* CostListOf(ItemRarity rarity, UpgradeableType type) const;
};

}  // namespace game
