/*
 * Compares rasterized text to tell where a font's bold and italic come from. With the default face
 * the styled fonts must match the separate styled files beside it; with a face copied alone into a
 * folder they must be derived from its own glyphs. Both tests need the DejaVu files to be
 * installed.
 */
#include "engine/render/Font.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;

namespace {

int InkedPixels(const PixelImage& image) {
  int n = 0;
  // Alpha is the fourth byte of a pixel, so the walk starts at 3 and steps by 4.
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) n += image.rgba[i] > 128 ? 1 : 0;
  return n;
}

TEST(Font, StylesUseTheFacesStyledFilesWhenThere) {
  const std::string dir = std::filesystem::path(Font::kDefaultPath).parent_path().string();
  const std::pair<FontStyle, const char*> faces[] = {
      {FontStyle::Bold, "/DejaVuSans-Bold.ttf"}, {FontStyle::Italic, "/DejaVuSans-Oblique.ttf"},
      {FontStyle::BoldItalic, "/DejaVuSans-BoldOblique.ttf"}};
  const auto regular = Font::Get(24);
  ASSERT_TRUE(regular);
  for (const auto& [style, file] : faces) {
    const auto styled = Font::Get(24, Font::kDefaultPath, style);
    const auto own = Font::Get(24, dir + file);
    ASSERT_TRUE(styled && own) << file;
    EXPECT_NE(styled, regular);
    // Compares the handles, not the glyphs: a repeated request for the same size, path and style
    // must return the same font object.
    EXPECT_EQ(styled, Font::Get(24, Font::kDefaultPath, style)) << "shared";
    EXPECT_EQ(styled->Rasterize("Style").rgba, own->Rasterize("Style").rgba) << file;
  }
  EXPECT_GT(InkedPixels(Font::Get(24, Font::kDefaultPath, FontStyle::Bold)->Rasterize("Bold")),
            InkedPixels(regular->Rasterize("Bold")));
}

TEST(Font, StylesWithoutStyledFilesAreSynthetic) {
  // A face alone in its folder: bold thickens and italic slants its own glyphs.
  const auto dir = std::filesystem::temp_directory_path() / "font_test_lone_face";
  std::filesystem::create_directories(dir);
  const std::string lone = (dir / "Lone.ttf").string();
  // Overwriting lets the test run again when an earlier run stopped before removing the folder;
  // otherwise copy_file would throw.
  std::filesystem::copy_file(Font::kDefaultPath, lone, std::filesystem::copy_options::overwrite_existing);
  const auto regular = Font::Get(24, lone);
  const auto bold = Font::Get(24, lone, FontStyle::Bold);
  const auto italic = Font::Get(24, lone, FontStyle::Italic);
  ASSERT_TRUE(regular && bold && italic);
  // The letter l is mostly one upright stroke, so thickening plainly adds ink and slanting plainly
  // moves it.
  EXPECT_GT(InkedPixels(bold->Rasterize("lll")), InkedPixels(regular->Rasterize("lll")));
  EXPECT_NE(italic->Rasterize("lll").rgba, regular->Rasterize("lll").rgba);
  // A difference from the default face's italic shows that the lone face did not borrow that
  // face's styled file.
  EXPECT_NE(italic->Rasterize("lll").rgba, Font::Get(24, Font::kDefaultPath, FontStyle::Italic)->Rasterize("lll").rgba);
  std::filesystem::remove_all(dir);
}

}  // namespace
