#pragma once

#include "engine/math/Color.h"

namespace game {

// A colour as the view settings assets hold it, {"r": 1, "g": 1, "b": 1, "a": 1}; white when
// not given.
struct SettingsColor : engine::Color {
  using engine::Color::Color;
  SettingsColor() = default;
  SettingsColor(const engine::Color& color) : engine::Color(color) {}  // NOLINT: a colour is one

  template <class V>
  void Fields(V& v) {
    v("r", r);
    v("g", g);
    v("b", b);
    v("a", a);
  }
};

}  // namespace game
