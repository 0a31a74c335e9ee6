/*
 * Checks which icon background a character gets: its own entry, or the default when it has no
 * entry or the entry's sprite cannot be found. The settings come from JSON, and the sprites from a
 * sheet in a temporary asset folder.
 */
#include "game/core/config/CharacterIconBgSetting.h"

#include <gtest/gtest.h>

#include "engine/json/JsonRecord.h"
#include "tests/engine/resources/AssetFolder.h"
#include "tests/engine/resources/SampleSprites.h"

namespace game {
namespace {

TEST(CharacterIconBgSetting, FallsBackToTheDefaultBackground) {
  AssetFolder assets;
  engine::testing::RegisterSampleSpriteLoader();
  // The sheet holds no bg_gone, which makes the entry of character 7 unloadable.
  assets.Write("Resources/Sprites/icon_bg.sheet", "bg_default\nbg_rare\n");
  CharacterIconBgSetting setting;
  ASSERT_TRUE(engine::json::FromText(R"({
    "_defaultCharacterIconBgSpriteAsset": {"_path": "Sprites/icon_bg", "_spriteName": "bg_default"},
    "_characterIconBgConfigSerializableDictionary": {"keys": [5, 7], "values": [
      {"_path": "Sprites/icon_bg", "_spriteName": "bg_rare"},
      {"_path": "Sprites/icon_bg", "_spriteName": "bg_gone"}]}})",
                                     setting));
  // Comparing addresses proves that the default entry itself is returned, not an equal copy.
  EXPECT_EQ(&setting.GetCharacterIconConfigByCharacterId(6), &setting._defaultCharacterIconBgSpriteAsset);
  // The config lookup does not test the sprite, so it still returns the broken entry; only the
  // sprite lookup falls back.
  EXPECT_EQ(setting.GetCharacterIconConfigByCharacterId(7)._spriteName, "bg_gone");
  ASSERT_TRUE(setting.GetCharacterIconBgByCharacterId(5));
  EXPECT_EQ(setting.GetCharacterIconBgByCharacterId(5)->name, "bg_rare");
  EXPECT_EQ(setting.GetCharacterIconBgByCharacterId(6)->name, "bg_default");
  // An entry whose picture is missing shows the default too.
  EXPECT_EQ(setting.GetCharacterIconBgByCharacterId(7)->name, "bg_default");
}

}  // namespace
}  // namespace game
