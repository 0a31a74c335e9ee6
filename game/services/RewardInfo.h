#pragma once

#include <vector>

#include "game/core/config/LumoBoxType.h"
#include "game/services/RewardItem.h"

namespace game {

// One reward as shown and credited: its items in award order and the box it is shown as.
class RewardInfo {
 public:
  std::vector<RewardItem> RewardItems;
  game::LumoBoxType LumoBoxType = game::LumoBoxType::None;
};

}  // namespace game
