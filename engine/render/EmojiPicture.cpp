/*
 * Turns an emoji into a square picture: Render rasterizes it at the colour font's fixed size, cuts
 * out the centre and hands it to BoxScale, which averages source pixels into each target pixel. A
 * glyph that cannot be drawn gives an empty image.
 */
#include "engine/render/EmojiPicture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Font.h"

namespace engine {

PixelImage EmojiPicture::Render(std::string_view utf8, int side) {
  const auto font = Font::Get(kFontSize, kFontPath);
  if (!font || side <= 0) {
    Log::Error("[Render] no colour emoji font; install fonts-noto-color-emoji");
    return {};
  }
  const PixelImage glyph = font->Rasterize(utf8);
  if (glyph.empty()) {
    return {};
  }
  // A 136 x 128 glyph gives a square of 128 with left = 4 and top = 0; a smaller glyph is cut to
  // its own shorter side.
  const int square = std::min({glyph.width, glyph.height, kGlyphSide});
  PixelImage cropped(square, square);
  const int left = (glyph.width - square) / 2, top = (glyph.height - square) / 2;
  for (int y = 0; y < square; ++y) {
    for (int x = 0; x < square; ++x) {
      cropped.SetPixel(x, y, glyph.GetPixel(left + x, top + y));
    }
  }
  return BoxScale(cropped, side, side);
}

PixelImage EmojiPicture::BoxScale(const PixelImage& source, int width, int height) {
  PixelImage target(width, height);
  if (source.empty() || width <= 0 || height <= 0) {
    return target;
  }
  const double sx = static_cast<double>(source.width) / width, sy = static_cast<double>(source.height) / height;
  for (int ty = 0; ty < height; ++ty) {
    const double y0 = ty * sy, y1 = y0 + sy;
    for (int tx = 0; tx < width; ++tx) {
      const double x0 = tx * sx, x1 = x0 + sx;
      double r = 0, g = 0, b = 0, alpha = 0, area = 0;
      // Shrinking 128 to 48 makes each step 2.67 wide, so target pixel 1 covers 2.67 to 5.33: a
      // third of column 2, all of 3 and 4, and a third of column 5.
      for (int y = static_cast<int>(y0); y < std::min<double>(std::ceil(y1), source.height); ++y) {
        const double wy = std::min<double>(y + 1, y1) - std::max<double>(y, y0);
        for (int x = static_cast<int>(x0); x < std::min<double>(std::ceil(x1), source.width); ++x) {
          const double w = wy * (std::min<double>(x + 1, x1) - std::max<double>(x, x0));
          const Color c = source.GetPixel(x, y);
          // Colour weighted by coverage, so transparent pixels lend no colour to the edge.
          r += c.r * c.a * w;
          g += c.g * c.a * w;
          b += c.b * c.a * w;
          alpha += c.a * w;
          area += w;
        }
      }
      // Dividing by alpha undoes the weighting; with no alpha there is no colour to recover, and
      // the pixel keeps its initial fill.
      if (alpha > 0 && area > 0) {
        target.SetPixel(tx, ty, Color{static_cast<float>(r / alpha), static_cast<float>(g / alpha), static_cast<float>(b / alpha),
                                      static_cast<float>(alpha / area)});
      }
    }
  }
  return target;
}

}  // namespace engine
