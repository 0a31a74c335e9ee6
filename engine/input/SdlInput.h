#pragma once

#include <functional>

#include "engine/math/Vector2.h"

namespace engine {

// Turns SDL's mouse and touch events into pointer events on the InputQueue, and its text and
// editing keys into events on the TextInputQueue.
class SdlInput {
 public:
  // Maps a window point (pixels, y down) to the screen (reference pixels, y up).
  using WindowToScreen = std::function<Vector2(float x, float y)>;
  static void SetWindowToScreen(WindowToScreen mapping);

  // Reads every waiting SDL event; true when the window was asked to close. Does nothing
  // (false) when SDL's video is not running (headless).
  static bool Pump();
  // Asks the system for composed text (and its on-screen keyboard where there is one) while
  // an input field has the focus. Nothing headless.
  static void SetTextInputActive(bool active);
};

}  // namespace engine
