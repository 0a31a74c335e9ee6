#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Vector2.h"
#include "engine/render/FontStyle.h"
#include "engine/render/PixelImage.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// A TrueType face at one pixel size and style, through SDL_ttf. Faces are shared: Get returns
// the same font for the same file, size and style. Main thread only.
class Font {
 public:
  // The default face: DejaVu Sans from fonts-dejavu-core.
  static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  // Nothing (with a log line, once per file) when the face cannot be opened. A bold or italic
  // style uses the face's own styled file beside it when there is one ("DejaVuSans-Bold.ttf",
  // "-Oblique", "-BoldOblique", or "-Italic", "-BoldItalic"), else SDL_ttf's synthetic style.
  static std::shared_ptr<Font> Get(int pixelSize, const std::string& path = kDefaultPath,
                                   FontStyle style = FontStyle::Normal);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  int pixelSize() const { return size_; }
  int ascent() const { return ascent_; }
  int descent() const { return descent_; }  // positive, below the baseline
  int lineSkip() const { return lineSkip_; }
  // Width of a UTF-8 string and the face's height.
  float MeasureWidth(std::string_view utf8) const;
  // White glyphs on transparent pixels, lineSkip high; empty for an empty string.
  PixelImage Rasterize(std::string_view utf8) const;

 private:
  Font(TTF_Font* font, int size);
  TTF_Font* font_;
  int size_;
  int ascent_ = 0;
  int descent_ = 0;
  int lineSkip_ = 0;
};

}  // namespace engine
