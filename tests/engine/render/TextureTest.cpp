#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <limits>

#include "tests/engine/storage/TempFolder.h"

using namespace engine;

namespace {

// Two 10 x 10 sprites side by side: an opaque grey one and a translucent one.
PixelImage Atlas() {
  PixelImage pixels(20, 10, Color::FromBytes(100, 100, 100));
  pixels.FillRect(10, 0, 10, 10, Color::FromBytes(100, 100, 100, 128));
  return pixels;
}

int Red(const Texture& t, int x, int y) { return t.pixels().rgba[(static_cast<std::size_t>(y) * 20 + static_cast<std::size_t>(x)) * 4]; }

TEST(Texture, FlowLightBrightensABandOfTheMarkedSpriteOnly) {
  const Texture atlas(Atlas());
  const Vector4 left{0.0f, 0.0f, 0.5f, 1.0f};
  auto lit = atlas.FlowLit(left, 0.5f);
  // Columns 4 and 5 sit a third of the half width from the centre: lifted 0.4 toward white.
  for (int y : {0, 9}) {
    EXPECT_EQ(Red(*lit, 4, y), 162);
    EXPECT_EQ(Red(*lit, 5, y), 162);
    EXPECT_EQ(Red(*lit, 1, y), 100);
    EXPECT_EQ(Red(*lit, 8, y), 100);
  }
  EXPECT_EQ(lit->pixels().GetPixel(4, 3).a, 1.0f);
  for (int x = 10; x < 20; ++x) {
    EXPECT_EQ(lit->pixels().GetPixel(x, 5), atlas.pixels().GetPixel(x, 5)) << "the other sprite, at " << x;
  }
  EXPECT_EQ(Red(atlas, 4, 0), 100) << "the original stays as it was";

  // While someone still holds the lit copy (a frame being drawn), a moved band is a new copy
  // and the held one keeps its pixels.
  auto other = atlas.FlowLit(left, 0.05f);
  EXPECT_NE(other.get(), lit.get());
  EXPECT_EQ(Red(*lit, 4, 0), 162);
  EXPECT_GT(Red(*other, 0, 0), 100);
  const Texture* kept = other.get();
  const std::uint64_t revision = other->revision();
  other.reset();
  lit.reset();

  // Held by nobody else, the band moves in place under a new revision: its old place is restored.
  const auto moved = atlas.FlowLit(left, 0.5f);
  EXPECT_EQ(moved.get(), kept);
  EXPECT_NE(moved->revision(), revision);
  EXPECT_EQ(Red(*moved, 4, 0), 162);
  EXPECT_EQ(Red(*moved, 0, 0), 100);

  // Moved to the other sprite, then off it altogether.
  const auto right = atlas.FlowLit({0.5f, 0.0f, 1.0f, 1.0f}, 0.5f);
  EXPECT_EQ(Red(*right, 0, 0), 100);
  EXPECT_GT(Red(*right, 15, 0), 100);
  EXPECT_EQ(right->pixels().GetPixel(15, 0).a, atlas.pixels().GetPixel(15, 0).a);
  EXPECT_EQ(atlas.FlowLit(left, -0.5f)->pixels().rgba, atlas.pixels().rgba);
}

TEST(Texture, FlowLightWithoutAUsableRectCrossesTheWholePicture) {
  const Texture atlas(Atlas());
  for (const Vector4& rect : {Vector4{}, Vector4{0.8f, 0.0f, 0.2f, 1.0f}, Vector4{0.0f, 0.0f, 1e30f, -1.0f}}) {
    const auto lit = atlas.FlowLit(rect, 0.5f);
    EXPECT_GT(Red(*lit, 10, 0), 100);
    EXPECT_EQ(Red(*lit, 4, 0), 100);
  }
  const auto none = atlas.FlowLit({0, 0, 1, 1}, std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(none->pixels().rgba, atlas.pixels().rgba);
}

}  // namespace

namespace {

TEST(Texture, FromBytesDecodesAPictureFileAndRefusesOtherBytes) {
  TempFolder folder;
  PixelImage picture(3, 2, Color::FromBytes(10, 200, 30));
  picture.SetPixel(2, 1, Color::FromBytes(250, 0, 0, 128));
  const std::string path = (folder / "picture.png").string();
  ASSERT_TRUE(picture.SavePng(path));
  std::ifstream file(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());

  const auto texture = Texture::FromBytes(bytes, "download");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->name(), "download");
  EXPECT_EQ(texture->pixels().rgba, picture.rgba);

  EXPECT_EQ(Texture::FromBytes("", "empty"), nullptr);
  EXPECT_EQ(Texture::FromBytes("<html>not found</html>", "page"), nullptr);
  EXPECT_EQ(Texture::FromBytes(bytes.substr(0, 20), "cut short"), nullptr);
}

}  // namespace
