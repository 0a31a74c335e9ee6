#include "engine/render/SoftwareTarget.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace engine {

namespace {

// [Pixel blocks] Two RGBA pixels as bytes, and widened to 16 bits a channel so that byte
// products and their sums are exact.
using Bytes8 = std::uint8_t __attribute__((vector_size(8)));
using Lanes16 = std::uint16_t __attribute__((vector_size(16)));
constexpr int kBlock = 2;

Lanes16 Load(const void* p) {
  Bytes8 b;
  std::memcpy(&b, p, sizeof b);
  return __builtin_convertvector(b, Lanes16);
}

void Store(void* p, Lanes16 v) {
  const Bytes8 b = __builtin_convertvector(v, Bytes8);
  std::memcpy(p, &b, sizeof b);
}

// x / 255 rounded; exact for every x up to 255 * 255.
Lanes16 Div255(Lanes16 x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

// Straight-alpha "over": colour s * sa + d * (1 - sa), alpha sa + da * (1 - sa). A source alpha
// of 0 or 255 gives exactly d or s, so no pixel needs a branch.
Lanes16 Over(Lanes16 s, Lanes16 d) {
  constexpr Lanes16 kColour = {0xFFFF, 0xFFFF, 0xFFFF, 0, 0xFFFF, 0xFFFF, 0xFFFF, 0};
  constexpr Lanes16 kAlpha = {0, 0, 0, 255, 0, 0, 0, 255};
  const Lanes16 a = __builtin_shufflevector(s, s, 3, 3, 3, 3, 7, 7, 7, 7);
  return Div255(s * ((a & kColour) | kAlpha) + d * (255 - a));
}

std::uint32_t Pack(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  const std::uint8_t bytes[4] = {r, g, b, a};
  std::uint32_t packed = 0;
  std::memcpy(&packed, bytes, sizeof packed);
  return packed;
}

std::uint32_t Pack(const Color& c) { return Pack(c.R8(), c.G8(), c.B8(), c.A8()); }

std::uint8_t AlphaOf(std::uint32_t packed) {
  std::uint8_t bytes[4];
  std::memcpy(bytes, &packed, sizeof bytes);
  return bytes[3];
}

std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

std::size_t Blocks(int count) { return static_cast<std::size_t>((count + kBlock - 1) / kBlock * kBlock); }

// The texel under a texture coordinate, clamped to the texture (NaN to its first texel).
int TexelIndex(float t, int size) {
  const float f = t * static_cast<float>(size);
  if (!(f > 0.0f)) return 0;
  if (f >= static_cast<float>(size)) return size - 1;
  return static_cast<int>(f);
}

// Sub-pixel steps of triangle corners; corners beyond the coordinate limit would overflow the
// edge arithmetic and are not drawn.
constexpr std::int64_t kSub = 256;
constexpr float kMaxCoordinate = 1 << 20;

bool Finite(const Vertex& v) {
  return std::isfinite(v.position.x) && std::isfinite(v.position.y) && std::isfinite(v.uv.x) && std::isfinite(v.uv.y);
}

bool InRange(const Vertex& v) { return std::fabs(v.position.x) <= kMaxCoordinate && std::fabs(v.position.y) <= kMaxCoordinate; }

// a / b rounded down, for either sign of b.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

}  // namespace

SoftwareTarget::SoftwareTarget(int width, int height)
    : pixels_(std::max(1, width), std::max(1, height)), uncleared_(static_cast<std::size_t>(pixels_.height), 0) {
  ResetClip();
}

const PixelImage& SoftwareTarget::pixels() const {
  for (int y = 0; unclearedCount_ > 0 && y < pixels_.height; ++y) {
    RowAt(y, 0);
  }
  return pixels_;
}

void SoftwareTarget::Clear(const Color& color) {
  const std::uint32_t packed = Pack(color);
  clearRow_.resize(static_cast<std::size_t>(pixels_.width) * 4);
  for (int x = 0; x < pixels_.width; ++x) {
    std::memcpy(clearRow_.data() + static_cast<std::size_t>(x) * 4, &packed, 4);
  }
  std::fill(uncleared_.begin(), uncleared_.end(), 1);
  unclearedCount_ = pixels_.height;
}

std::uint8_t* SoftwareTarget::RowAt(int y, int x) const {
  std::uint8_t* row = pixels_.rgba.data() + static_cast<std::ptrdiff_t>(y) * pixels_.width * 4;
  if (uncleared_[static_cast<std::size_t>(y)]) {
    std::memcpy(row, clearRow_.data(), clearRow_.size());
    uncleared_[static_cast<std::size_t>(y)] = 0;
    --unclearedCount_;
  }
  return row + static_cast<std::ptrdiff_t>(x) * 4;
}

void SoftwareTarget::ClearRect(const PixelRect& rect) {
  const PixelRect r = rect.Intersect({0, 0, pixels_.width, pixels_.height});
  if (r.empty()) {
    return;
  }
  const std::size_t bytes = static_cast<std::size_t>(r.x1 - r.x0) * 4;
  for (int y = r.y0; y < r.y1; ++y) {
    std::memcpy(RowAt(y, r.x0), clearRow_.data(), bytes);
  }
}

void SoftwareTarget::SetClip(int x0, int y0, int x1, int y1) {
  clipX0_ = std::clamp(x0, 0, pixels_.width);
  clipY0_ = std::clamp(y0, 0, pixels_.height);
  clipX1_ = std::clamp(x1, clipX0_, pixels_.width);
  clipY1_ = std::clamp(y1, clipY0_, pixels_.height);
}

void SoftwareTarget::ResetClip() { SetClip(0, 0, pixels_.width, pixels_.height); }

namespace {

// Shades count texels (at byte offsets into texels) a block at a time, tinted by one colour or
// by tints when tint is null, and hands each block to put with its first index and the number
// of its pixels that are drawn (the padding of the last block repeats its last texel).
template <class Sink>
void ShadeBlocks(int count, const std::uint8_t* texels, const int* offsets, const std::uint32_t* tint,
                 const std::uint32_t* tints, Sink put) {
  const bool tinted = tint == nullptr || *tint != Pack(255, 255, 255, 255);
  const std::uint32_t both[kBlock] = {tint ? *tint : 0, tint ? *tint : 0};
  const Lanes16 even = Load(both);
  auto block = [&](int i, int first, int second, Lanes16 tintPair, int pixels) {
    std::uint8_t pair[kBlock * 4];
    std::memcpy(pair, texels + first, 4);
    std::memcpy(pair + 4, texels + second, 4);
    Lanes16 s = Load(pair);
    if (tinted) {
      s = Div255(s * tintPair);
    }
    put(i, s, pixels);
  };
  int i = 0;
  for (; i + kBlock <= count; i += kBlock) {
    block(i, offsets[i], offsets[i + 1], tint ? even : Load(tints + i), kBlock);
  }
  if (i < count) {
    const std::uint32_t last = tint ? *tint : tints[i];
    const std::uint32_t twice[kBlock] = {last, last};
    block(i, offsets[i], offsets[i], Load(twice), count - i);
  }
}

// The first pixels of a block of shaded pixels over dst. Opaque and clear pixels need not read
// what they cover, which is mostly out of the cache.
void Put(Lanes16 s, std::uint8_t* dst, int pixels) {
  if (pixels < kBlock) {
    std::uint8_t part[kBlock * 4] = {};
    std::memcpy(part, dst, static_cast<std::size_t>(pixels) * 4);
    Put(s, part, kBlock);
    std::memcpy(dst, part, static_cast<std::size_t>(pixels) * 4);
  } else if (s[3] == 255 && s[7] == 255) {
    Store(dst, s);
  } else if ((s[3] | s[7]) != 0) {
    Store(dst, Over(s, Load(dst)));
  }
}

}  // namespace

void SoftwareTarget::DrawSpan(int y, int x, int count, const std::uint8_t* texels, const int* offsets,
                              const std::uint32_t* tint) {
  std::uint8_t* out = RowAt(y, x);
  ShadeBlocks(count, texels, offsets, tint, tints_.data(),
              [&](int i, Lanes16 s, int pixels) { Put(s, out + i * 4, pixels); });
}

SoftwareTarget::Coverage SoftwareTarget::ShadeSpan(int count, const std::uint8_t* texels, const int* offsets,
                                                   const std::uint32_t* tint) {
  shaded_.resize(Blocks(count));
  Lanes16 all = {255, 255, 255, 255, 255, 255, 255, 255}, any = {};
  ShadeBlocks(count, texels, offsets, tint, tints_.data(), [&](int i, Lanes16 s, int) {
    Store(shaded_.data() + i, s);
    all &= s;
    any |= s;
  });
  return (all[3] & all[7]) == 255 ? Coverage::kOpaque : (any[3] | any[7]) == 0 ? Coverage::kClear : Coverage::kMixed;
}

void SoftwareTarget::BlendSpan(int y, int x, int count, Coverage coverage) {
  if (coverage == Coverage::kClear) {
    return;
  }
  std::uint8_t* out = RowAt(y, x);
  if (coverage == Coverage::kOpaque) {
    std::memcpy(out, shaded_.data(), static_cast<std::size_t>(count) * 4);
    return;
  }
  for (int i = 0; i < count; i += kBlock) {
    Put(Load(shaded_.data() + i), out + i * 4, std::min(kBlock, count - i));
  }
}

void SoftwareTarget::FillRect(const PixelImage& src, const Vertex& tl, const Vertex& br, const Color& color) {
  const std::uint32_t tint = Pack(color);
  if (src.empty() || AlphaOf(tint) == 0 || !Finite(tl) || !Finite(br)) {
    return;
  }
  // Pixels whose centres lie inside the rectangle, as triangles count them.
  const float x0 = tl.position.x, y0 = tl.position.y, x1 = br.position.x, y1 = br.position.y;
  auto first = [](float edge, int lo, int hi) {
    return static_cast<int>(std::clamp(std::ceil(edge - 0.5f), static_cast<float>(lo), static_cast<float>(hi)));
  };
  const int px0 = first(x0, clipX0_, clipX1_), px1 = first(x1, clipX0_, clipX1_);
  const int py0 = first(y0, clipY0_, clipY1_), py1 = first(y1, clipY0_, clipY1_);
  if (px0 >= px1 || py0 >= py1) {
    return;
  }
  const int count = px1 - px0;
  offsets_.assign(static_cast<std::size_t>(count), 0);
  const float du = (br.uv.x - tl.uv.x) / (x1 - x0), dv = (br.uv.y - tl.uv.y) / (y1 - y0);
  for (int x = px0; x < px1; ++x) {
    offsets_[static_cast<std::size_t>(x - px0)] = 4 * TexelIndex(tl.uv.x + (static_cast<float>(x) + 0.5f - x0) * du, src.width);
  }
  // Rows that sample the same texture row (all of them for a plain colour) share one shading;
  // a row of its own is drawn as it is shaded.
  auto textureRow = [&](int y) { return TexelIndex(tl.uv.y + (static_cast<float>(y) + 0.5f - y0) * dv, src.height); };
  int shadedRow = -1;
  Coverage coverage = Coverage::kClear;
  for (int y = py0, ty = textureRow(y); y < py1; ++y) {
    const int next = y + 1 < py1 ? textureRow(y + 1) : -1;
    const std::uint8_t* texels = src.rgba.data() + static_cast<std::ptrdiff_t>(ty) * src.width * 4;
    if (ty == shadedRow) {
      BlendSpan(y, px0, count, coverage);
    } else if (ty == next) {
      coverage = ShadeSpan(count, texels, offsets_.data(), &tint);
      shadedRow = ty;
      BlendSpan(y, px0, count, coverage);
    } else {
      DrawSpan(y, px0, count, texels, offsets_.data(), &tint);
    }
    ty = next;
  }
}

void SoftwareTarget::FillTriangle(const PixelImage& src, const Vertex& a, const Vertex& b, const Vertex& c) {
  const Vertex* v[3] = {&a, &b, &c};
  if (src.empty() || !Finite(a) || !Finite(b) || !Finite(c) || !InRange(a) || !InRange(b) || !InRange(c)) {
    return;
  }
  std::int64_t x[3], y[3];
  for (int k = 0; k < 3; ++k) {
    x[k] = std::llround(v[k]->position.x * static_cast<float>(kSub));
    y[k] = std::llround(v[k]->position.y * static_cast<float>(kSub));
  }
  std::int64_t area = (x[1] - x[0]) * (y[2] - y[0]) - (y[1] - y[0]) * (x[2] - x[0]);
  if (area == 0) {
    return;
  }
  if (area < 0) {
    std::swap(v[1], v[2]);
    std::swap(x[1], x[2]);
    std::swap(y[1], y[2]);
    area = -area;
  }
  const std::int64_t minX = std::min({x[0], x[1], x[2]}), maxX = std::max({x[0], x[1], x[2]});
  const std::int64_t minY = std::min({y[0], y[1], y[2]}), maxY = std::max({y[0], y[1], y[2]});
  const int px0 = static_cast<int>(std::clamp<std::int64_t>(FloorDiv(minX, kSub), clipX0_, clipX1_));
  const int px1 = static_cast<int>(std::clamp<std::int64_t>(FloorDiv(maxX, kSub) + 1, clipX0_, clipX1_));
  const int py0 = static_cast<int>(std::clamp<std::int64_t>(FloorDiv(minY, kSub), clipY0_, clipY1_));
  const int py1 = static_cast<int>(std::clamp<std::int64_t>(FloorDiv(maxY, kSub) + 1, clipY0_, clipY1_));
  if (px0 >= px1 || py0 >= py1) {
    return;
  }
  // The planes below start at the first pixel of the whole triangle, not of the clipped part,
  // so the same pixel gets the same rounding whatever the clip.
  const std::int64_t bx0 = FloorDiv(minX, kSub), by0 = FloorDiv(minY, kSub);

  // Edge k runs from corner k + 1 to corner k + 2; its value at a point is twice the area it
  // spans with that point, positive inside and proportional to corner k's weight. Edges on the
  // top or left of the triangle keep the pixel centres that lie exactly on them.
  std::int64_t rowStart[3], planeStart[3], stepX[3], stepY[3], minimum[3];
  const std::int64_t cx = px0 * kSub + kSub / 2, cy = py0 * kSub + kSub / 2;
  const std::int64_t bcx = bx0 * kSub + kSub / 2, bcy = by0 * kSub + kSub / 2;
  for (int k = 0; k < 3; ++k) {
    const int i = (k + 1) % 3, j = (k + 2) % 3;
    const std::int64_t dx = x[j] - x[i], dy = y[j] - y[i];
    rowStart[k] = dx * (cy - y[i]) - dy * (cx - x[i]);
    planeStart[k] = dx * (bcy - y[i]) - dy * (bcx - x[i]);
    stepX[k] = -dy * kSub;
    stepY[k] = dx * kSub;
    minimum[k] = (dy < 0 || (dy == 0 && dx > 0)) ? 0 : 1;
  }

  // Texture coordinates and colours as planes over the target: a value at the first pixel
  // centre and a step per pixel across and down.
  struct Plane {
    double origin = 0.0, across = 0.0, down = 0.0;
    double At(std::int64_t column, std::int64_t row) const {
      return origin + across * static_cast<double>(column) + down * static_cast<double>(row);
    }
  };
  const double inverseArea = 1.0 / static_cast<double>(area);
  auto plane = [&](auto attribute) {
    Plane p;
    for (int k = 0; k < 3; ++k) {
      const double value = attribute(*v[k]) * inverseArea;
      p.origin += static_cast<double>(planeStart[k]) * value;
      p.across += static_cast<double>(stepX[k]) * value;
      p.down += static_cast<double>(stepY[k]) * value;
    }
    return p;
  };
  const bool even = (a.color == b.color && a.color == c.color) ||
                    (Pack(a.color) == Pack(b.color) && Pack(a.color) == Pack(c.color));
  const std::uint32_t flat = Pack(a.color);
  if (even && AlphaOf(flat) == 0) {
    return;
  }
  const Plane u = plane([](const Vertex& p) { return static_cast<double>(p.uv.x); });
  const Plane w = plane([](const Vertex& p) { return static_cast<double>(p.uv.y); });
  const Plane red = plane([](const Vertex& p) { return static_cast<double>(p.color.r); });
  const Plane green = plane([](const Vertex& p) { return static_cast<double>(p.color.g); });
  const Plane blue = plane([](const Vertex& p) { return static_cast<double>(p.color.b); });
  const Plane alpha = plane([](const Vertex& p) { return static_cast<double>(p.color.a); });

  const int width = px1 - px0;
  offsets_.assign(static_cast<std::size_t>(width), 0);
  if (!even) {
    tints_.resize(static_cast<std::size_t>(width));
  }
  for (int py = py0; py < py1; ++py) {
    // The span of pixels inside all three edges: e + n * step >= minimum on each.
    std::int64_t xa = px0, xb = px1;
    for (int k = 0; k < 3; ++k) {
      const std::int64_t need = minimum[k] - rowStart[k];
      if (stepX[k] > 0) {
        xa = std::max(xa, px0 - FloorDiv(-need, stepX[k]));
      } else if (stepX[k] < 0) {
        xb = std::min(xb, px0 + FloorDiv(need, stepX[k]) + 1);
      } else if (need > 0) {
        xb = xa;
      }
    }
    for (int k = 0; k < 3; ++k) {
      rowStart[k] += stepY[k];
    }
    if (xa >= xb) {
      continue;
    }
    const int count = static_cast<int>(xb - xa);
    const std::int64_t column = xa - bx0, row = py - by0;
    const double u0 = u.At(column, row), v0 = w.At(column, row);
    for (int i = 0; i < count; ++i) {
      const int tx = TexelIndex(static_cast<float>(u0 + u.across * i), src.width);
      const int ty = TexelIndex(static_cast<float>(v0 + w.across * i), src.height);
      offsets_[static_cast<std::size_t>(i)] = (ty * src.width + tx) * 4;
    }
    if (even) {
      DrawSpan(py, static_cast<int>(xa), count, src.rgba.data(), offsets_.data(), &flat);
      continue;
    }
    const double r0 = red.At(column, row), g0 = green.At(column, row), b0 = blue.At(column, row), a0 = alpha.At(column, row);
    for (int i = 0; i < count; ++i) {
      tints_[static_cast<std::size_t>(i)] =
          Pack(ToByte(static_cast<float>(r0 + red.across * i)), ToByte(static_cast<float>(g0 + green.across * i)),
               ToByte(static_cast<float>(b0 + blue.across * i)), ToByte(static_cast<float>(a0 + alpha.across * i)));
    }
    DrawSpan(py, static_cast<int>(xa), count, src.rgba.data(), offsets_.data(), nullptr);
  }
}

}  // namespace engine
