/*
 * Fills, grows and empties one offset record, passing amounts through the same rounding rule.
 */
#include "game/ui/hud/CurrencyOffset.h"

#include <cmath>

namespace game {

void CurrencyOffset::Set(UserData::Currency currency, double amount, int groupId) {
  _currencyType = currency;
  _amount = ToStoredAmount(currency, amount);
  _groupId = groupId;
}

void CurrencyOffset::Clear() {
  _currencyType = UserData::Currency::None;
  _amount = 0;
  _groupId = NO_GROUP_ID;
}

// Each addition is cut on its own: adding 1.6 coins twice stores 1 + 1 = 2, not 3.
void CurrencyOffset::AddAmount(double amount) { _amount += ToStoredAmount(_currencyType, amount); }

// Cutting works toward zero on both signs, so -2.7 coins become -2, while -2.7 cash stays as it
// is.
double CurrencyOffset::ToStoredAmount(UserData::Currency currency, double amount) {
  const bool whole = currency == UserData::Currency::Coins || currency == UserData::Currency::Cola;
  return whole ? std::trunc(amount) : amount;
}

}  // namespace game
