/*
 * Writes a picture and its sheet description into a resource folder, then loads them as a texture,
 * a sheet, a single sprite and a list of sprites. The loaders are registered first, since the
 * loads depend on them.
 */
#include "engine/render/RenderAssetLoaders.h"

#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "tests/engine/resources/AssetFolder.h"

using namespace engine;

TEST(RenderAssetLoaders, TexturesSheetsAndSpritesByResourcePath) {
  RegisterRenderAssetLoaders();
  AssetFolder folder;
  const auto ui = folder.Bundle("..") / "Resources" / "UI";
  std::filesystem::create_directories(ui);
  ASSERT_TRUE(PixelImage(8, 4, Color::red()).SavePng((ui / "Icons.png").string()));
  folder.Write("Resources/UI/Icons.sheet.json",
               R"({"texture": "Icons.png", "sprites": [{"name": "cash", "x": 0, "y": 0, "w": 4, "h": 4},
                   {"name": "coin", "x": 4, "y": 0, "w": 4, "h": 4}]})");
  // The picture and the sheet share the stem Icons, so one path without an extension names both,
  // and the requested type decides which is loaded.
  const auto texture = Resources::Load<Texture>("UI/Icons");
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->width(), 8);
  const auto sheet = Resources::Load<SpriteSheet>("UI/Icons");
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->size(), 2u);
  const auto coin = Resources::LoadSubAsset<Sprite>("UI/Icons", "coin");
  ASSERT_TRUE(coin);
  EXPECT_FLOAT_EQ(coin->rect.x, 4.0f);
  EXPECT_EQ(Resources::LoadAll<Sprite>("UI/Icons").size(), 2u);
  // A missing resource gives an empty result, not an exception.
  EXPECT_FALSE(Resources::Load<Texture>("UI/Missing"));
}
