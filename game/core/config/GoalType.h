#pragma once

#include <cstdint>

namespace game {

// The kind of progress a goal counts; its parameter text is read by type.
enum class GoalType : std::int32_t {
  None = 0,
  BusinessBuild = 1,
  BusinessCollection = 2,
  BusinessAutoCollection = 3,
  TheBusinessCustomerRequirement = 4,
  BusinessesCustomerRequirement = 5,
  TotalCustomerRequirement = 6,
  MilestoneTotalRequirement = 7,
  MoneyCollection = 8,
  TheBusinessUpgradeRequirement = 9,
  BusinessUpgradeTimes = 10,
  TheCharacterUpgradeRequirement = 11,
  CharacterUpgradeTimes = 12,
  CardCollection = 13,
  ColaSpend = 14,
  ColaCollection = 15,
  TradeTimes = 16,
  PropPurchase = 17,
  BusinessesUpgradeRequirement = 18,
};

}  // namespace game
