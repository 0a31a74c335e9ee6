#pragma once

#include <algorithm>

namespace engine {

// Whole target pixels [x0, x1) x [y0, y1), y down; empty when either side has no pixels.
struct PixelRect {
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;

  constexpr bool empty() const { return x0 >= x1 || y0 >= y1; }
  constexpr long long area() const { return empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
  constexpr bool Overlaps(const PixelRect& o) const { return o.x0 < x1 && x0 < o.x1 && o.y0 < y1 && y0 < o.y1; }
  constexpr PixelRect Intersect(const PixelRect& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  }
  // The smallest rectangle around both; an empty one adds nothing.
  constexpr PixelRect Union(const PixelRect& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
  }
  constexpr bool operator==(const PixelRect&) const = default;
};

}  // namespace engine
