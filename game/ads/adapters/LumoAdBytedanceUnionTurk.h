#pragma once

#include "game/ads/adapters/LumoAdTurk.h"

namespace game {

// Bytedance Union has a key but no integration: neither format is ever loaded on it.
class LumoAdBytedanceUnionTurk : public LumoAdTurk {
 public:
  std::string Platform() const override { return "bytedance_union"; }
};

}  // namespace game
