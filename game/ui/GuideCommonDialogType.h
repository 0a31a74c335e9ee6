#pragma once

#include <cstdint>

namespace game {

// The guide's common dialogs; there is no 8.
enum class GuideCommonDialogType : std::int32_t {
  None = 0,
  NewSeason = 1,
  Customer = 2,
  Trunks = 3,
  Automate = 4,
  Upgrade = 5,
  Renovate = 6,
  FreeTrunk = 7,
  BossFight = 9,
  AddCustomer = 10,
  Profit = 11,
  Automation = 12,
  BossFightNotice = 13,
};

}  // namespace game
