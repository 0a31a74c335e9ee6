#pragma once

#include <string_view>

#include "engine/render/PixelImage.h"

namespace engine {

// A colour emoji as a picture, for art made at generation time. The colour font gives one
// 136 x 128 bitmap per glyph whatever the size asked; its centre 128 x 128 is shrunk with an
// alpha-weighted box filter, which stays smooth where nearest-neighbour scaling turns jagged.
class EmojiPicture {
 public:
  static constexpr const char* kFontPath = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
  // The one size the colour font opens at.
  static constexpr int kFontSize = 109;
  static constexpr int kGlyphSide = 128;

  // The emoji (a ZWJ sequence shapes as one glyph) at side x side pixels; empty, with a log
  // line, when the font is missing.
  static PixelImage Render(std::string_view utf8, int side);
  // The picture shrunk (or grown) to the size, each target pixel the alpha-weighted mean of the
  // source area it covers.
  static PixelImage BoxScale(const PixelImage& source, int width, int height);
};

}  // namespace engine
