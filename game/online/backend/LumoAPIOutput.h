#pragma once

namespace game {

// Base of reply records.
struct LumoAPIOutput {
  template <class V>
  void Fields(V&) {}
};

}  // namespace game
