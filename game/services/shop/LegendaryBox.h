/*
 * Sets the price at 450 coins, opens on the town's claimable flag and draws from the normal award.
 */
#pragma once

#include "game/services/shop/BasePaidBox.h"

namespace game {

class LegendaryBox : public BasePaidBox {
 public:
  static constexpr int CoinsCost = 450;
  using BasePaidBox::BasePaidBox;
  int GetCoinsCost() override { return CoinsCost; }
  bool CanClaim() override { return StoreData()->CanClaimLegendaryBox(); }
  bool IsSpecialReward() override { return false; }
};

}  // namespace game
