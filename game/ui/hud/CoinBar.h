#pragma once

#include "game/ui/hud/WholeNumberBar.h"

namespace game {

// The gold coin bar; a tap opens the store at the coin packs.
class CoinBar : public WholeNumberBar {
 public:
  UserData::Currency CurrencyType() const override { return UserData::Currency::Coins; }

 protected:
  std::int32_t Balance(UserData& userData) const override { return userData.Coins(); }
  engine::Event<std::int32_t>& BalanceChanged(UserData& userData) const override { return userData.OnCoinsChanged; }
  void OnButtonClicked() override;
};

}  // namespace game
