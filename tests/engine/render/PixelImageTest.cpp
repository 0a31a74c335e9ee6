/*
 * Checks that filling rectangles with extreme positions and sizes touches just the pixels inside
 * the image, and that a failed write is reported.
 */
#include "engine/render/PixelImage.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

using namespace engine;

TEST(PixelImage, FillRectClipsAnySizeToTheImage) {
  struct Case {
    const char* name;
    int x, y, w, h;
    int filled;
  };
  // From (6, 8) a 10 by 10 image has 4 columns and 2 rows left. INT_MIN + INT_MAX is -1, so that
  // fill ends left of the image, whereas INT_MAX + INT_MAX does not fit in an int.
  const std::vector<Case> cases = {
      {"inside", 2, 3, 4, 5, 4 * 5},
      {"the widest and tallest from inside", 6, 8, INT_MAX, INT_MAX, 4 * 2},
      {"the widest from far left", INT_MIN, 0, INT_MAX, 1, 0},
      {"from the far right", INT_MAX, 0, INT_MAX, INT_MAX, 0},
      {"negative sizes", 5, 5, INT_MIN, INT_MIN, 0},
      {"from far above and left, huge", -1000000000, -1000000000, INT_MAX, INT_MAX, 10 * 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PixelImage image(10, 10, Color::black());
    image.FillRect(c.x, c.y, c.w, c.h, Color::red());
    int red = 0;
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x) red += image.GetPixel(x, y) == Color::red() ? 1 : 0;
    EXPECT_EQ(red, c.filled);
  }
}

TEST(PixelImage, SavePngReportsAFullDisk) {
  EXPECT_FALSE(PixelImage(4, 4, Color::red()).SavePng("/dev/full"));
}
