#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/PixelImage.h"
#include "engine/render/PixelRect.h"
#include "engine/render/Vertex.h"

namespace engine {

// The pixels a renderer draws into, in memory, whether or not a window shows them. Triangles
// cover the pixels whose centres lie inside them (an edge shared by two triangles belongs to
// exactly one), textures are sampled at pixel centres without filtering, and colours blend
// "over" in 8-bit integer steps, a few pixels at a time.
class SoftwareTarget {
 public:
  SoftwareTarget(int width, int height);

  int width() const { return pixels_.width; }
  int height() const { return pixels_.height; }
  const PixelImage& pixels() const;

  // Rows are cleared when first drawn into (so the blends that follow find them in the cache)
  // or when the pixels are read.
  void Clear(const Color& color);
  // Fills the pixels with the colour of the last Clear at once.
  void ClearRect(const PixelRect& rect);
  // Limits drawing to whole pixels [x0, x1) x [y0, y1); ResetClip allows the whole target.
  // What a pixel shows does not depend on the clip, only whether it is drawn.
  void SetClip(int x0, int y0, int x1, int y1);
  void SetClip(const PixelRect& clip) { SetClip(clip.x0, clip.y0, clip.x1, clip.y1); }
  void ResetClip();
  PixelRect clip() const { return {clipX0_, clipY0_, clipX1_, clipY1_}; }

  // The axis-aligned rectangle from topLeft to bottomRight (x0 < x1, y0 < y1), its texture
  // unrotated (its coordinates may run backwards, for a mirrored picture), evenly tinted.
  void FillRect(const PixelImage& texture, const Vertex& topLeft, const Vertex& bottomRight, const Color& tint);
  // Any triangle, its colours and texture coordinates interpolated across it.
  void FillTriangle(const PixelImage& texture, const Vertex& a, const Vertex& b, const Vertex& c);

 private:
  // Blends count texels (at byte offsets into texels) into row y from x on, tinted by one
  // colour, or by tints_ when tint is null.
  void DrawSpan(int y, int x, int count, const std::uint8_t* texels, const int* offsets, const std::uint32_t* tint);
  // The same in two steps, for rows that repeat: the shaded texels into shaded_ (telling
  // whether all are opaque or all clear), then those into row y from x on.
  enum class Coverage { kClear, kOpaque, kMixed };
  Coverage ShadeSpan(int count, const std::uint8_t* texels, const int* offsets, const std::uint32_t* tint);
  void BlendSpan(int y, int x, int count, Coverage coverage);

  // Row y from x on, cleared first when the last Clear has not reached it yet.
  std::uint8_t* RowAt(int y, int x) const;

  mutable PixelImage pixels_;
  mutable std::vector<std::uint8_t> uncleared_;  // per row
  mutable int unclearedCount_ = 0;
  std::vector<std::uint8_t> clearRow_;  // one row of the clear colour
  int clipX0_ = 0;
  int clipY0_ = 0;
  int clipX1_ = 0;
  int clipY1_ = 0;
  // Scratch rows reused from draw to draw (shaded_ padded to whole blocks of pixels).
  std::vector<int> offsets_;
  std::vector<std::uint32_t> tints_;
  std::vector<std::uint32_t> shaded_;
};

}  // namespace engine
