#pragma once

#include <optional>
#include <string_view>

#include "engine/math/Vector2.h"

namespace engine {

class SceneObject;

// Scripted gestures aimed at objects rather than points (tests and tools).
class ScriptedObjectInput {
 public:
  // The screen point at the centre of an object's rectangle (its position for a plain
  // transform), seen through its canvas camera or the main camera; none for a missing object.
  static std::optional<Vector2> ScreenCenter(const SceneObject& object);
  // Taps the centre of the first active object of that name; false when there is none.
  static bool TapObject(std::string_view name, int pointerId = 0);
  // Drags from the centre of the first active object of that name by a screen offset.
  static bool DragObject(std::string_view name, Vector2 screenOffset, int moveFrames = 5, int pointerId = 0);
};

}  // namespace engine
