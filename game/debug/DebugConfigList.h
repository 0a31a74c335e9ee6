#pragma once

#include <vector>

#include "game/core/DebugConfigModel.h"

namespace game {

// The developer switches as a settings asset for the tools that edit them: one record per
// switch, described from its name. Nothing in the running game reads it.
struct DebugConfigList {
  std::vector<DebugConfigModel> debugConfigList;

  // One record per switch below Count, in order, off, with its name's description.
  void Reset();

  template <class V>
  void Fields(V& v) {
    v("debugConfigList", debugConfigList);
  }
};

}  // namespace game
