/*
 * Checks that shrinking a picture keeps the colour of partly covered edges, and that a real emoji
 * comes out at the requested size in colour.
 */
#include "engine/render/EmojiPicture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(EmojiPicture, BoxScaleWeighsColourByCoverage) {
  PixelImage source(2, 2);
  source.SetPixel(0, 0, Color{1, 0, 0, 1});
  // Four pixels become one: alpha is (1 + 0 + 0 + 0) / 4 = 0.25, while red, weighted by alpha,
  // stays 1. An unweighted mean would give red 0.25.
  const PixelImage shrunk = EmojiPicture::BoxScale(source, 1, 1);
  const Color pixel = shrunk.GetPixel(0, 0);
  EXPECT_NEAR(pixel.a, 0.25f, 0.01f);
  EXPECT_NEAR(pixel.r, 1.0f, 0.01f) << "transparent neighbours do not darken the edge";
  EXPECT_NEAR(pixel.g, 0.0f, 0.01f);
}

TEST(EmojiPicture, AnEmojiRendersInColourAtTheSizeAsked) {
  const PixelImage banknote = EmojiPicture::Render("\xF0\x9F\x92\xB5", 64);  // dollar banknote
  ASSERT_EQ(banknote.width, 64);
  ASSERT_EQ(banknote.height, 64);
  int opaque = 0, coloured = 0;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const Color c = banknote.GetPixel(x, y);
      if (c.a > 0.5f) {
        ++opaque;
        // White and grey have equal channels and never count here; green must lead red or blue by
        // more than 0.1.
        coloured += (c.g - c.r > 0.1f || c.g - c.b > 0.1f) ? 1 : 0;
      }
    }
  }
  EXPECT_GT(opaque, 64 * 64 / 8);
  EXPECT_GT(coloured, opaque / 4) << "a green note, not a white mask";
}

}  // namespace
}  // namespace engine
