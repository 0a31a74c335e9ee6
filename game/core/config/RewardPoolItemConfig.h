#pragma once

#include <string>

#include "game/core/config/PropType.h"

namespace game {

// A reward pool: the id list that an award's "(pool id)" stands for, and the kind of prop it names.
struct RewardPoolItemConfig {
  int PoolId = 0;
  // Ids joined by ";".
  std::string RewardIds;
  game::PropType PropType = game::PropType::None;

  template <class V>
  void Fields(V& v) {
    v("PoolId", PoolId);
    v("RewardIds", RewardIds);
    v("PropType", PropType);
  }
};

}  // namespace game
