#pragma once

namespace game {

// Fills the slots through which the layers under the HUD reach it and the HUD reaches the
// screens above it: the map's loot flights and display offsets, the HUD buttons' dialog set-ups,
// the red dots' free box and the rewarded videos' ad service. Once per process, before the
// services start.
class HudWiring {
 public:
  static void Install();
};

}  // namespace game
