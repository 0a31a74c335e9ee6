#pragma once

#include "game/services/shop/BasePaidBox.h"

namespace game {

// The gold box: its first opening draws from the special award.
class GoldBox : public BasePaidBox {
 public:
  static constexpr int CoinsCost = 70;
  using BasePaidBox::BasePaidBox;
  int GetCoinsCost() override { return CoinsCost; }
  bool CanClaim() override { return StoreData()->CanClaimGoldBox(); }
  bool IsSpecialReward() override { return StoreData()->IsFirstOpenGoldBox(); }
};

}  // namespace game
