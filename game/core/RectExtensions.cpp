/*
 * Relates points and rectangles to a rectangle by plain coordinate arithmetic, without shared
 * state.
 */
#include "game/core/RectExtensions.h"

#include <algorithm>

namespace game {

engine::Vector2 RectExtensions::NormalizeWithin(const engine::Rect& rect, engine::Vector2 point, bool clamp) {
  // With x = 10 and width = 20, a point at 25 gives 0.75; one at 40 gives 1.5 unless clamped.
  engine::Vector2 share{(point.x - rect.x) / rect.width, (point.y - rect.y) / rect.height};
  if (clamp) {
    share.x = std::clamp(share.x, 0.0f, 1.0f);
    share.y = std::clamp(share.y, 0.0f, 1.0f);
  }
  return share;
}

// The strict comparisons mean a shared edge, and so a rectangle compared with itself, gives false.
bool RectExtensions::Contains(const engine::Rect& rect, const engine::Rect& other) {
  return other.xMin() > rect.xMin() && other.xMax() < rect.xMax() && other.yMin() > rect.yMin() &&
         other.yMax() < rect.yMax();
}

}  // namespace game
