#pragma once

namespace game::Simulate {

// The currencies the autoplay grants, each counted in the season's record.
class CheatWallet {
 public:
  // Cash up to the need: max(0, need - cash).
  static void GrantCashUpTo(double need);
  static void GrantCash(double amount);
  static void GrantCoins(int amount);
  static void GrantCola(int amount);
};

}  // namespace game::Simulate
