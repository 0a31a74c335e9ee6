#pragma once

#include <functional>

#include "engine/math/Vector2.h"

namespace engine {

// Turns SDL's mouse and touch events into pointer events on the InputQueue.
class SdlInput {
 public:
  // Maps a window point (pixels, y down) to the screen (reference pixels, y up).
  using WindowToScreen = std::function<Vector2(float x, float y)>;
  static void SetWindowToScreen(WindowToScreen mapping);

  // Reads every waiting SDL event; true when the window was asked to close. Does nothing
  // (false) when SDL's video is not running (headless).
  static bool Pump();
};

}  // namespace engine
