#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace game {

class RectExtensions {
 public:
  // The point's place in the rectangle as a share of width and height from its minimum corner,
  // each clamped to 0..1 when asked.
  static engine::Vector2 NormalizeWithin(const engine::Rect& rect, engine::Vector2 point, bool clamp);
  // True when other lies strictly inside rect on all four sides.
  static bool Contains(const engine::Rect& rect, const engine::Rect& other);
};

}  // namespace game
