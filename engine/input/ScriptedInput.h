#pragma once

#include <string>
#include <vector>

#include "engine/input/PointerEvent.h"
#include "engine/input/TextInputEvent.h"
#include "engine/math/Vector2.h"

namespace engine {

// Pointer gestures and keyboard input for tests and tools, played one step a frame into the
// InputQueue and the TextInputQueue: a tap is a press in one frame and a release in the next;
// a drag presses, moves over the given frames and releases; typed text and an editing key take
// one frame each. Everything queues up behind what came before.
class ScriptedInput {
 public:
  static void Tap(Vector2 screenPoint, int pointerId = 0);
  static void Drag(Vector2 from, Vector2 to, int moveFrames = 5, int pointerId = 0);
  // A press held for some frames, then released where it was.
  static void Hold(Vector2 screenPoint, int frames, int pointerId = 0);
  static void Type(const std::string& text);
  static void Press(TextInputEvent::Key key, bool shift = false);
  // Pushes the next frame's events (the frame loop's input stage calls this).
  static void Step();
  static bool idle();
  static void Clear();

 private:
  static void Add(std::size_t frameOffset, const PointerEvent& event);
  static void AddText(const TextInputEvent& event);
};

}  // namespace engine
