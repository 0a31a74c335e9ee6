#pragma once

#include "game/player/UserData.h"

namespace game {

// One group of display offset: a signed amount of one currency that the HUD adds to the true
// balance while the reward it stands for is still flying in.
class CurrencyOffset {
 public:
  static constexpr int NO_GROUP_ID = -1;
  static constexpr int MIN_GROUP_ID = 0;
  static constexpr int MAX_GROUP_ID = 65536;  // one more than the highest id handed out

  UserData::Currency CurrencyType() const { return _currencyType; }
  double Amount() const { return _amount; }
  int GroupId() const { return _groupId; }
  bool IsPooled() const { return _groupId == NO_GROUP_ID; }

  void Set(UserData::Currency currency, double amount, int groupId);
  void Clear();
  void AddAmount(double amount);

  // Coins and cola are whole numbers, cut toward zero; every other currency keeps the exact amount.
  static double ToStoredAmount(UserData::Currency currency, double amount);

 private:
  UserData::Currency _currencyType = UserData::Currency::None;
  double _amount = 0;
  int _groupId = NO_GROUP_ID;
};

}  // namespace game
