/*
 * Draws rectangles and triangles into small in-memory targets and reads the resulting bytes back
 * to pin down blending, coverage, clipping and texture sampling. Most checks are exact, since
 * rounding and edge ownership are part of what is tested. Coverage goes by pixel centres: pixel x
 * is hit when x + 0.5 lies inside the shape, with left and top edges included and right and bottom
 * ones left out. Half-transparent fills serve as a probe for double drawing, because a pixel
 * blended twice ends up brighter than one blended once.
 */
#include "engine/render/SoftwareTarget.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

using namespace engine;

namespace {

using Bytes = std::array<int, 4>;

Bytes At(const SoftwareTarget& t, int x, int y) {
  // Rows are stored top to bottom without padding, four bytes per pixel. Nothing checks the range,
  // so x and y must lie on the target.
  const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(t.width()) + static_cast<std::size_t>(x)) * 4;
  const auto& p = t.pixels().rgba;
  return {p[i], p[i + 1], p[i + 2], p[i + 3]};
}

Color FromBytes(const Bytes& b) {
  return Color::FromBytes(static_cast<std::uint8_t>(b[0]), static_cast<std::uint8_t>(b[1]), static_cast<std::uint8_t>(b[2]),
                          static_cast<std::uint8_t>(b[3]));
}

Vertex V(float x, float y, float u = 0, float v = 0, const Color& c = Color::white()) { return {{x, y}, c, {u, v}}; }

// Pixels that differ from the clear colour.
int Touched(const SoftwareTarget& t, const Bytes& clear) {
  // A pixel painted in exactly the clear colour counts as untouched, so callers draw in a colour
  // that contrasts with it.
  int n = 0;
  for (int y = 0; y < t.height(); ++y) {
    for (int x = 0; x < t.width(); ++x) {
      n += At(t, x, y) != clear ? 1 : 0;
    }
  }
  return n;
}

// With a single white texel every texture coordinate samples the same value, and white leaves the
// vertex or tint colour unchanged.
const PixelImage kWhite(1, 1, Color::white());

// Every case is drawn over a row of odd length, so the last pixel takes the partial block.
TEST(SoftwareTarget, BlendsTintedTexelsOverTheTargetInExactBytes) {
  struct Case {
    const char* name;
    Bytes background, texel, tint, expected;
  };
  // Texel times tint gives the source, which is then blended by its alpha. Half red over blue: red
  // is 255 * 128 / 255 = 128 and blue keeps 255 * 127 / 255 = 127. Two alphas of 128 multiply to
  // 64.25, so 64. Over a target alpha of 128, a source alpha of 128 gives 128 + 128 * 127 / 255 =
  // 191.75, so 192.
  const Case cases[] = {
      {"opaque replaces", {10, 20, 30, 40}, {255, 255, 255, 255}, {200, 100, 50, 255}, {200, 100, 50, 255}},
      {"tint scales the texel, rounded", {0, 0, 0, 255}, {200, 100, 50, 255}, {128, 255, 0, 255}, {100, 100, 0, 255}},
      {"a product just over half a step rounds up", {0, 0, 0, 255}, {128, 64, 255, 255}, {1, 2, 0, 255}, {1, 1, 0, 255}},
      {"half red over blue", {0, 0, 255, 255}, {255, 255, 255, 255}, {255, 0, 0, 128}, {128, 0, 127, 255}},
      {"translucent texel and tint multiply", {0, 0, 0, 255}, {255, 255, 255, 128}, {255, 255, 255, 128}, {64, 64, 64, 255}},
      {"over transparent keeps the source alpha", {0, 0, 0, 0}, {255, 255, 255, 64}, {255, 255, 255, 255}, {64, 64, 64, 64}},
      {"over translucent adds alpha", {0, 0, 0, 128}, {255, 0, 0, 128}, {255, 255, 255, 255}, {128, 0, 0, 192}},
      {"transparent texel keeps the target", {9, 8, 7, 6}, {255, 255, 255, 0}, {255, 255, 255, 255}, {9, 8, 7, 6}},
  };
  for (const Case& c : cases) {
    SoftwareTarget target(7, 3);
    target.Clear(FromBytes(c.background));
    const PixelImage texel(1, 1, FromBytes(c.texel));
    // Covers x 1 to 5 of row 1 only; the neighbours to the right, to the left and above are
    // checked below for spill.
    target.FillRect(texel, V(1, 1, 0, 0), V(6, 2, 1, 1), FromBytes(c.tint));
    for (int x = 1; x < 6; ++x) {
      EXPECT_EQ(At(target, x, 1), c.expected) << c.name << " at x " << x;
    }
    EXPECT_EQ(At(target, 6, 1), c.background) << c.name;
    EXPECT_EQ(At(target, 0, 1), c.background) << c.name;
    EXPECT_EQ(At(target, 3, 0), c.background) << c.name;
  }
}

TEST(SoftwareTarget, ClearReachesEveryRowWhetherDrawnOrNot) {
  SoftwareTarget target(6, 4);
  target.Clear(Color::red());
  target.FillRect(kWhite, V(0, 0), V(6, 4, 1, 1), Color::white());
  // This second clear follows a full white fill, and only row 1 is drawn on afterwards. Rows that
  // no later draw touches must still read back blue, so a clear can't depend on drawing to take
  // effect.
  target.Clear(Color::blue());
  // A translucent pixel in row 1 blends over the new clear colour, not over the old white.
  target.FillRect(kWhite, V(2, 1), V(3, 2, 1, 1), Color(1, 1, 1, 0.5f));
  // Alpha 0.5 becomes 128: red and green rise from 0 to 128, and blue stays at 128 + 127 = 255.
  EXPECT_EQ(At(target, 2, 1), (Bytes{128, 128, 255, 255}));
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 6; ++x) {
      if (x != 2 || y != 1) {
        EXPECT_EQ(At(target, x, y), (Bytes{0, 0, 255, 255})) << x << ", " << y;
      }
    }
  }
}

TEST(SoftwareTarget, RectanglesCoverPixelCentresInsideTheClipAndTarget) {
  struct Case {
    const char* name;
    Vector2 topLeft, bottomRight;
    std::array<int, 4> clip;  // x0, y0, x1, y1; all of the 10 x 10 target when x1 is 0
    std::array<int, 4> covered;
  };
  // In the first case the centre of column 1 is 1.5, right on the left edge, so it is in; column 4
  // has its centre at 4.5, on the right edge, so it is out. Row 2 has its centre at 2.5, just past
  // 2.49. The covered ranges are half-open, and all zeros means no pixel at all.
  const Case cases[] = {
      {"fractional edges", {1.5f, 0.5f}, {4.5f, 2.49f}, {0, 0, 0, 0}, {1, 0, 4, 2}},
      {"partly off the target", {-5, -5}, {3, 3}, {0, 0, 0, 0}, {0, 0, 3, 3}},
      {"beyond every edge", {-1e7f, -1e7f}, {1e7f, 1e7f}, {0, 0, 0, 0}, {0, 0, 10, 10}},
      {"clipped", {0, 0}, {10, 10}, {2, 3, 5, 9}, {2, 3, 5, 9}},
      {"clip beyond the target", {6, 6}, {12, 12}, {-4, -4, 40, 40}, {6, 6, 10, 10}},
      {"outside the clip", {0, 0}, {3, 3}, {5, 5, 8, 8}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SoftwareTarget target(10, 10);
    target.Clear(Color::black());
    if (c.clip[2] != 0) {
      target.SetClip(c.clip[0], c.clip[1], c.clip[2], c.clip[3]);
    }
    target.FillRect(kWhite, V(c.topLeft.x, c.topLeft.y), V(c.bottomRight.x, c.bottomRight.y, 1, 1), Color::white());
    for (int y = 0; y < 10; ++y) {
      for (int x = 0; x < 10; ++x) {
        const bool inside = x >= c.covered[0] && x < c.covered[2] && y >= c.covered[1] && y < c.covered[3];
        EXPECT_EQ(At(target, x, y)[0], inside ? 255 : 0) << c.name << " at " << x << ", " << y;
      }
    }
  }
}

TEST(SoftwareTarget, RectanglesSampleTheTextureAtPixelCentres) {
  // Four texels across, stretched over eight pixels and squeezed into two.
  PixelImage texture(4, 1);
  for (int i = 0; i < 4; ++i) texture.SetPixel(i, 0, Color::FromBytes(static_cast<std::uint8_t>(10 * (i + 1)), 0, 0));
  SoftwareTarget target(8, 2);
  target.Clear(Color::black());
  target.FillRect(texture, V(0, 0, 0, 0), V(8, 1, 1, 1), Color::white());
  target.FillRect(texture, V(0, 1, 0, 0), V(2, 2, 1, 1), Color::white());
  // Stretched, pixel 2 samples at 2.5 / 8 * 4 = 1.25, which is texel 1, value 20. Squeezed, the
  // two centres fall on 0.25 * 4 = 1 and 0.75 * 4 = 3, exactly on texel borders, where the texel
  // to the right wins: 20 and 40.
  const int stretched[8] = {10, 10, 20, 20, 30, 30, 40, 40};
  for (int x = 0; x < 8; ++x) EXPECT_EQ(At(target, x, 0)[0], stretched[x]) << x;
  EXPECT_EQ(At(target, 0, 1)[0], 20);
  EXPECT_EQ(At(target, 1, 1)[0], 40);
}

// A rectangle cut into two triangles covers exactly what the rectangle fill covers, whatever
// the diagonal, and a translucent pair blends no pixel twice.
TEST(SoftwareTarget, TrianglePairsCoverWhatTheRectangleCovers) {
  // The second rectangle has pixel centres exactly on its left and top edges. The third is only
  // 0.1 high yet holds the centres of row 2, on its top edge at 2.5. The last one reaches past the
  // target on three sides.
  const Vector2 rects[][2] = {{{1, 1}, {9, 6}}, {{1.5f, 0.5f}, {7.25f, 5.75f}}, {{0.3f, 2.5f}, {8.5f, 2.6f}}, {{-3, -3}, {4.5f, 20}}};
  for (const auto& r : rects) {
    SoftwareTarget filled(10, 8), split(10, 8), other(10, 8);
    for (SoftwareTarget* t : {&filled, &split, &other}) t->Clear(Color::black());
    const Color half(1, 1, 1, 0.5f);
    const Vertex tl = V(r[0].x, r[0].y, 0, 0, half), tr = V(r[1].x, r[0].y, 1, 0, half);
    const Vertex br = V(r[1].x, r[1].y, 1, 1, half), bl = V(r[0].x, r[1].y, 0, 1, half);
    // The colour of the fill is its last argument. Were the corners' alpha of 0.5 multiplied in as
    // well, the result would be 0.25 and differ from the triangles.
    filled.FillRect(kWhite, tl, br, half);
    split.FillTriangle(kWhite, tl, tr, br);
    split.FillTriangle(kWhite, tl, br, bl);
    other.FillTriangle(kWhite, bl, tl, tr);  // the other diagonal, the other winding
    other.FillTriangle(kWhite, tr, bl, br);
    EXPECT_EQ(split.pixels().rgba, filled.pixels().rgba) << r[0].x << ", " << r[0].y;
    EXPECT_EQ(other.pixels().rgba, filled.pixels().rgba) << r[0].x << ", " << r[0].y;
  }
}

TEST(SoftwareTarget, TriangleFanSharesEdgesWithoutGapsOrOverlaps) {
  // A rotated square as a fan of four triangles round its centre, at half alpha: every pixel is
  // either untouched or blended once.
  SoftwareTarget target(40, 40);
  target.Clear(Color::black());
  const Color half(1, 1, 1, 0.5f);
  const Vertex centre = V(20.3f, 19.7f, 0, 0, half);
  const Vertex rim[4] = {V(20, 2.2f, 0, 0, half), V(37.6f, 20, 0, 0, half), V(20.1f, 37.5f, 0, 0, half), V(2.4f, 19.9f, 0, 0, half)};
  // The modulo closes the fan by joining the last rim corner to the first. A pixel on a shared
  // edge that both triangles drew would read about 192 instead of 128.
  for (int i = 0; i < 4; ++i) target.FillTriangle(kWhite, centre, rim[i], rim[(i + 1) % 4]);
  int once = 0;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) {
      const Bytes p = At(target, x, y);
      ASSERT_TRUE(p[0] == 0 || p[0] == 128) << x << ", " << y << " has " << p[0];
      once += p[0] == 128 ? 1 : 0;
    }
  }
  // The square's area is half its diagonals' product.
  EXPECT_NEAR(once, 35.4 * 35.3 / 2, 20);
}

TEST(SoftwareTarget, TrianglesInterpolateColoursAndTextureCoordinates) {
  SoftwareTarget target(20, 20);
  target.Clear(Color::black());
  // Red at the top, blue at the bottom.
  const Vertex tl = V(0, 0, 0, 0, Color::red()), tr = V(20, 0, 1, 0, Color::red());
  const Vertex br = V(20, 20, 1, 1, Color::blue()), bl = V(0, 20, 0, 1, Color::blue());
  target.FillTriangle(kWhite, tl, tr, br);
  target.FillTriangle(kWhite, tl, br, bl);
  // Red is (1 - 0.5 / 20) * 255 = 248.6, so 249, and blue the remaining 6.4, so 6.
  EXPECT_EQ(At(target, 5, 0), (Bytes{249, 0, 6, 255}));  // row centre 0.5 of 20
  EXPECT_EQ(At(target, 15, 19), (Bytes{6, 0, 249, 255}));
  EXPECT_NEAR(At(target, 10, 10)[0], 121, 1);
  EXPECT_NEAR(At(target, 10, 10)[2], 134, 1);

  // A 2 x 2 texture over a triangle that covers the target's left half and more.
  PixelImage texture(2, 2);
  texture.SetPixel(0, 0, Color::red());
  texture.SetPixel(1, 0, Color::green());
  texture.SetPixel(0, 1, Color::blue());
  texture.SetPixel(1, 1, Color::white());
  target.Clear(Color::black());
  // Coordinates grow by 1 per 20 pixels, so each texel spans 10 pixels: x 12 samples at 12.5 / 20
  // * 2 = 1.25, texel 1. The long edge runs along x + y = 40 and only meets the target's far
  // corner, so the whole target is covered.
  target.FillTriangle(texture, V(0, 0, 0, 0), V(40, 0, 2, 0), V(0, 40, 0, 2));
  EXPECT_EQ(At(target, 2, 2), (Bytes{255, 0, 0, 255}));
  EXPECT_EQ(At(target, 12, 2), (Bytes{0, 255, 0, 255}));
  EXPECT_EQ(At(target, 2, 12), (Bytes{0, 0, 255, 255}));
  EXPECT_EQ(At(target, 12, 12), (Bytes{255, 255, 255, 255}));
}

TEST(SoftwareTarget, TrianglesStayInsideTheClip) {
  SoftwareTarget target(30, 30);
  target.Clear(Color::black());
  target.SetClip(5, 6, 15, 12);
  target.FillTriangle(kWhite, V(-100, -100), V(200, -100), V(-100, 200));
  // The count together with the two opposite corners fixes the clip as half-open: columns 5 to 14
  // and rows 6 to 11.
  EXPECT_EQ(Touched(target, {0, 0, 0, 255}), 10 * 6);
  EXPECT_EQ(At(target, 5, 6)[0], 255);
  EXPECT_EQ(At(target, 14, 11)[0], 255);
  target.ResetClip();
  target.FillTriangle(kWhite, V(-100, -100), V(200, -100), V(-100, 200));
  EXPECT_EQ(Touched(target, {0, 0, 0, 255}), 30 * 30);
}

TEST(SoftwareTarget, UnusableCornersDrawNothing) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  SoftwareTarget target(10, 10);
  target.Clear(Color::black());
  // The draws pile up on one target and are checked once at the end, so a failure there doesn't
  // say which call painted. A finite corner can be refused too, as 1e30 shows.
  target.FillTriangle(kWhite, V(nan, 0), V(10, 0), V(0, 10));
  target.FillTriangle(kWhite, V(0, 0), V(inf, 0), V(0, 10));
  target.FillTriangle(kWhite, V(0, 0), V(1e30f, 0), V(0, 10));
  target.FillTriangle(kWhite, V(0, 0, nan, 0), V(10, 0), V(0, 10));
  target.FillTriangle(kWhite, V(0, 0), V(5, 5), V(10, 10));  // no area
  target.FillTriangle(PixelImage(), V(0, 0), V(10, 0), V(0, 10));
  target.FillRect(kWhite, V(nan, 0), V(5, 5), Color::white());
  target.FillRect(kWhite, V(0, 0, 0, inf), V(5, 5), Color::white());
  target.FillRect(kWhite, V(0, 0), V(5, 5), Color::clear());
  EXPECT_EQ(Touched(target, {0, 0, 0, 255}), 0);
  // Huge texture coordinates still land on an edge texel.
  target.FillTriangle(kWhite, V(0, 0, 1e30f, -1e30f), V(10, 0), V(0, 10));
  EXPECT_EQ(At(target, 1, 1)[0], 255);
}

}  // namespace
