#pragma once

namespace engine {

// The screen in reference pixels: x right, y up, (0, 0) at the bottom left. Every layout and
// screen conversion works at this fixed resolution; the window only scales the picture.
class Screen {
 public:
  static constexpr int kReferenceWidth = 1080;
  static constexpr int kReferenceHeight = 1920;

  static int width();
  static int height();
  static void SetSize(int width, int height);
};

}  // namespace engine
