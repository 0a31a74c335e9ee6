#pragma once

namespace game {

// The HUD's view template: the three currency bars along the top, the bottom menu, and the
// layer the loot flies on.
class HudTemplates {
 public:
  static constexpr const char* MainHudPath = "Prefabs/UI/MainHud";
  // Built-in sprite sheet of the HUD's pictures.
  static constexpr const char* HudSpritesPath = "Sprites/UI/HudSprites";

  static void Register();
};

}  // namespace game
