#pragma once

#include <optional>
#include <string>

#include "game/core/DebugName.h"

namespace game {

// One stored debug switch.
struct DebugConfigModel {
  // Free text; none for switches set by code.
  std::optional<std::string> description;
  DebugName debugName = DebugName::IsDebug;
  bool isDebug = false;

  template <class V>
  void Fields(V& v) {
    v("description", description);
    v("debugName", debugName);
    v("isDebug", isDebug);
  }
};

}  // namespace game
