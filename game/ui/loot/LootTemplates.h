#pragma once

namespace game {

// The icon templates of the loot fly effect, at the paths the loot settings name.
class LootTemplates {
 public:
  static constexpr const char* LootItemPath = "Prefabs/Loot/LootItem";
  static constexpr const char* BusinessLootItemPath = "Prefabs/Loot/BusinessLootItem";
  static constexpr const char* CharacterLootItemPath = "Prefabs/Loot/CharacterLootItem";
  // Icon size in canvas pixels before the sprite's own size applies.
  static constexpr float IconSize = 72;

  static void Register();
};

}  // namespace game
