#pragma once

namespace game {

// UI parameters section; carries nothing the game reads.
struct LumoUIParamsConfig {
  template <class V>
  void Fields(V&) {}
};

}  // namespace game
