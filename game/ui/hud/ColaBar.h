#pragma once

#include "game/ui/hud/WholeNumberBar.h"

namespace game {

// The cola bar; every tap it receives opens the store at the cola packs.
class ColaBar : public WholeNumberBar {
 public:
  UserData::Currency CurrencyType() const override { return UserData::Currency::Cola; }

 protected:
  std::int32_t Balance(UserData& userData) const override { return userData.Cola(); }
  engine::Event<std::int32_t>& BalanceChanged(UserData& userData) const override { return userData.OnColaChanged; }
  void OnButtonClicked() override;
  void SetIcon() override;
};

}  // namespace game
