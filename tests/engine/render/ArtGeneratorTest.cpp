/*
 * Feeds JSON descriptions to the generator and checks three outcomes: pixels of a sheet kept in
 * memory, files written to disk and read back through SpriteSheet, and refusal of bad input.
 * Sprites fill the cells from left to right and then downwards, so the probed coordinates follow
 * from the cell size and a sprite's place in the list.
 */
#include "engine/render/ArtGenerator.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/SpriteSheet.h"

using namespace engine;

TEST(ArtGenerator, ShapesLabelsAndSheetLayout) {
  ArtGenerator::Result r;
  std::string error;
  ASSERT_TRUE(ArtGenerator::Generate(R"({"name": "Icons", "cell": [40, 40], "columns": 2, "sprites": [
      {"name": "box", "shape": "rect", "color": "#ff0000"},
      {"name": "coin", "shape": "circle", "color": "#00ff00", "outline": "#000000", "outlineWidth": 4},
      {"name": "tag", "shape": "none", "label": "A", "labelColor": "#ffffff", "labelSize": 30, "size": [40, 20],
       "border": [5, 5, 5, 5]}]})", r, error)) << error;
  // Two columns of 40 px cells make the width 80; three sprites need two rows, which makes the
  // height 80 as well.
  EXPECT_EQ(r.sheet.width, 80);
  EXPECT_EQ(r.sheet.height, 80);
  EXPECT_EQ(r.sheet.GetPixel(20, 20), Color::red());
  EXPECT_EQ(r.sheet.GetPixel(60, 20), Color::green());  // the coin's centre
  // The second cell starts at x = 40, so this is its top left corner, which the circle's curve
  // leaves transparent.
  EXPECT_EQ(r.sheet.GetPixel(41, 1).a, 0.0f);          // outside the circle
  EXPECT_EQ(r.sheet.GetPixel(60, 1), Color::black());   // its outline at the top
  int white = 0;
  // The label is the third sprite, so it lies in the second row: x 0 to 39, y 40 to 59. How many
  // pixels the letter covers depends on the font, hence a lower bound instead of an exact count.
  for (int y = 40; y < 60; ++y)
    for (int x = 0; x < 40; ++x) white += r.sheet.GetPixel(x, y).a > 0.5f ? 1 : 0;
  EXPECT_GT(white, 20);
  EXPECT_EQ(r.sheet.GetPixel(20, 70).a, 0.0f);  // below the 20 px tall label sprite
}

TEST(ArtGenerator, WritesSheetThatLoads) {
  const auto dir = std::filesystem::temp_directory_path() / "artgen_test";
  std::string error;
  ASSERT_TRUE(ArtGenerator::GenerateFiles(
      R"({"name": "Tiles", "cell": [16, 16], "columns": 4, "sprites": [{"name": "a", "color": "#123456"},
         {"name": "b", "shape": "star", "color": "#ffcc00", "border": [2, 2, 2, 2]}]})", dir.string(), error)) << error;
  const auto sheet = SpriteSheet::Load((dir / "Tiles.sheet.json").string());
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->size(), 2u);
  // The second of four 16 px columns starts at x = 16.
  EXPECT_FLOAT_EQ(sheet->Find("b")->rect.x, 16.0f);
  EXPECT_FLOAT_EQ(sheet->Find("b")->borderLeft, 2.0f);
  std::filesystem::remove_all(dir);
}

TEST(ArtGenerator, RejectsBadDescriptions) {
  ArtGenerator::Result r;
  std::string error;
  EXPECT_FALSE(ArtGenerator::Generate("{", r, error));
  EXPECT_FALSE(ArtGenerator::Generate(R"({"name": "x", "cell": [0, 10]})", r, error));
  EXPECT_FALSE(ArtGenerator::Generate(R"({"name": "x", "sprites": [{"name": "a", "color": "red"}]})", r, error));
  EXPECT_FALSE(ArtGenerator::Generate(R"({"name": "x", "cell": [5000, 10], "sprites": [{"name": "a"}]})", r, error));
  EXPECT_FALSE(error.empty());
}
