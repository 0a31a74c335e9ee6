/*
 * Adds currency to the current player and enters the same amount in SimulationRecord, so the
 * record matches what was granted. Without a player, or for an amount of zero or less, nothing is
 * added or recorded.
 */
#include "game/debug/simulator/CheatWallet.h"

#include <algorithm>

#include "game/debug/simulator/SimulationRecord.h"
#include "game/economy/EconomyContext.h"
#include "game/player/UserData.h"

namespace game::Simulate {

void CheatWallet::GrantCashUpTo(double need) {
  if (UserData* user = EconomyContext::Current().userData) {
    // With a need of 500 and 650 in cash the shortfall is clamped to 0, which GrantCash ignores.
    GrantCash(std::max(0.0, need - user->Cash()));
  }
}

void CheatWallet::GrantCash(double amount) {
  UserData* user = EconomyContext::Current().userData;
  if (user && amount > 0) {
    user->AddCurrency(UserData::Currency::Cash, amount);
    SimulationRecord::AddGrant(SimulationRecord::Grant::Cash, amount);
  }
}

void CheatWallet::GrantCoins(int amount) {
  UserData* user = EconomyContext::Current().userData;
  if (user && amount > 0) {
    user->AddCoins(amount);
    SimulationRecord::AddGrant(SimulationRecord::Grant::Coins, amount);
  }
}

void CheatWallet::GrantCola(int amount) {
  UserData* user = EconomyContext::Current().userData;
  if (user && amount > 0) {
    user->AddCola(amount);
    SimulationRecord::AddGrant(SimulationRecord::Grant::Cola, amount);
  }
}

}  // namespace game::Simulate
