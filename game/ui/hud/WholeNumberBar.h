#pragma once

#include "game/ui/hud/HUDCurrencyBar.h"

namespace game {

// A bar of a whole-number currency (coins, cola): the balance plus the offset cut toward zero,
// redrawn when the balance changes.
class WholeNumberBar : public HUDCurrencyBar {
 protected:
  void RegisterCallback() override;
  void UnRegisterCallback() override;
  void WriteNumber(UserData& userData, double offset) override;

  virtual std::int32_t Balance(UserData& userData) const = 0;
  virtual engine::Event<std::int32_t>& BalanceChanged(UserData& userData) const = 0;

 private:
  UserData* _subscribed = nullptr;
  engine::Event<std::int32_t>::Token _balanceToken = 0;
};

}  // namespace game
