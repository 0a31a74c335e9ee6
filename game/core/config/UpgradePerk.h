#pragma once

#include "game/core/config/BonusType.h"

namespace game {

// A multiplier of one bonus type. Also the running product that card items and businesses keep.
struct UpgradePerk {
  BonusType _upgradeBonusType = BonusType::None;
  double _upgradeBonusAmount = 0;

  BonusType UpgradeBonusType() const { return _upgradeBonusType; }
  void SetUpgradeBonusType(BonusType type) { _upgradeBonusType = type; }
  double UpgradeBonusAmount() const { return _upgradeBonusAmount; }
  void SetUpgradeBonusAmount(double amount) { _upgradeBonusAmount = amount; }

  template <class V>
  void Fields(V& v) {
    v("_upgradeBonusType", _upgradeBonusType);
    v("_upgradeBonusAmount", _upgradeBonusAmount);
  }
};

}  // namespace game
