#pragma once

#include "game/core/config/UpgradePerk.h"
#include "game/core/Singleton.h"

namespace game {

// The season boss. Here: the fight's tap power, the product of the fighters' tap-power perks.
class BossService : public Singleton<BossService> {
 public:
  // Multiplies the tap power by the perk's amount.
  void ProfitBonus(const UpgradePerk& perk) { _tapPower *= perk.UpgradeBonusAmount(); }
  double TapPower() const { return _tapPower; }
  // Back to 1, before the character roster applies its fighters' perks again.
  void ResetTapPower() { _tapPower = 1; }

 private:
  double _tapPower = 1;
};

}  // namespace game
