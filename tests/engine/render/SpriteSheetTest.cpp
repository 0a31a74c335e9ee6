/*
 * Writes a real picture and its JSON description to a temporary folder, loads them as a sprite
 * sheet and looks sprites up by index and by name; broken input must give a null sheet.
 */
#include "engine/render/SpriteSheet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/render/Texture.h"

using namespace engine;

TEST(SpriteSheet, LoadsSpritesByIndexAndName) {
  const auto dir = std::filesystem::temp_directory_path() / "spritesheet_test";
  std::filesystem::create_directories(dir);
  ASSERT_TRUE(PixelImage(64, 32, Color::red()).SavePng((dir / "sheet.png").string()));
  // The temporary stream closes at the end of this statement, so the file is complete before Load
  // reads it. The picture is named relative to the JSON file's folder.
  std::ofstream(dir / "sheet.json") << R"({"texture": "sheet.png", "sprites": [
      {"name": "a", "x": 0, "y": 0, "w": 32, "h": 32},
      {"name": "b", "x": 32, "y": 0, "w": 32, "h": 16, "pivot": [0, 1], "border": [4, 5, 6, 7]}]})";
  const auto sheet = SpriteSheet::Load((dir / "sheet.json").string());
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->size(), 2u);
  EXPECT_EQ(sheet->IndexOf("b"), 1);
  const auto b = sheet->Find("b");
  ASSERT_TRUE(b);
  // Pixels divided by the 64 x 32 sheet: 32 / 64, 0 / 32, 32 / 64 and 16 / 32.
  EXPECT_EQ(b->uv(), Rect(0.5f, 0.0f, 0.5f, 0.5f));
  EXPECT_EQ(b->pivot, Vector2(0, 1));
  EXPECT_FLOAT_EQ(b->borderTop, 7.0f);
  EXPECT_TRUE(b->hasBorder());
  EXPECT_EQ(sheet->Get(2), nullptr);
  EXPECT_EQ(sheet->Get(-1), nullptr);
  EXPECT_EQ(sheet->Find("zzz"), nullptr);
  std::filesystem::remove_all(dir);
}

TEST(SpriteSheet, MissingOrMalformedGivesNothing) {
  EXPECT_EQ(SpriteSheet::Load("/no/such/sheet.json"), nullptr);
  EXPECT_EQ(SpriteSheet::FromText("{not json", "/tmp"), nullptr);
  // Valid JSON is not enough: a picture that can't be loaded also leaves no sheet.
  EXPECT_EQ(SpriteSheet::FromText(R"({"texture": "missing.png"})", "/tmp"), nullptr);
}
