#pragma once

#include <memory>

#include "game/player/PropInfo.h"

namespace game {

// One map trade offer: the prop the player receives and the prop the player gives.
struct TradeInfo {
  std::shared_ptr<PropInfo> TradeForProp;
  std::shared_ptr<PropInfo> TradeWithProp;
};

}  // namespace game
