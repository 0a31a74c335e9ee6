#pragma once

#include <variant>

namespace game {

// What one business-card flight carries.
struct BusinessCardAmountOrData {
  int _amount = 0;
  int _businessId = 0;
};

// What one character-card flight carries.
struct CharacterAmountOrData {
  int _amount = 0;
  int _characterId = 0;
};

// What a flight, or one of its icons, stands for: an amount of currency or the cards of one item.
using LootAmountOrData = std::variant<double, BusinessCardAmountOrData, CharacterAmountOrData>;

}  // namespace game
