#pragma once

#include "engine/math/Rect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game {

class RectTransformExtensions {
 public:
  // The world rectangle from its top-left corner: the height (bottom minus top) is negative.
  static engine::Rect GetWorldRect(const engine::RectTransform& rect);
  // The screen rectangle from its top-left corner, y measured from the top of the screen.
  static engine::Rect GetScreenRect(const engine::RectTransform& rect, const engine::Canvas& canvas);
  // Sizes the rectangle to its layout's preferred width and height, or the width alone.
  static void ResetPreferredSize(engine::RectTransform& rect);
  static void ResetPreferredWidth(engine::RectTransform& rect);
  static void ScaleSize(engine::RectTransform& rect, float factor);
  static void CloneSize(const engine::RectTransform& from, engine::RectTransform& to);
};

}  // namespace game
