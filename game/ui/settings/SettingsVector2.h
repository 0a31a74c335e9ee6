#pragma once

#include "engine/math/Vector2.h"

namespace game {

// A 2D vector as the view settings assets hold it, {"x": 0, "y": 0}.
struct SettingsVector2 : engine::Vector2 {
  template <class V>
  void Fields(V& v) {
    v("x", x);
    v("y", y);
  }
};

}  // namespace game
