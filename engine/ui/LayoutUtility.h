#pragma once

namespace engine {

class RectTransform;

// The size an object asks for along an axis (0 horizontal, 1 vertical): a LayoutElement's
// override, a layout group's content, a text's preferred size, an image's sprite size, or 0.
class LayoutUtility {
 public:
  static float GetPreferredSize(RectTransform& rect, int axis);
};

}  // namespace engine
