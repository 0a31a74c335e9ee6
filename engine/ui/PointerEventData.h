#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiSystem.h"

namespace engine {

class SceneObject;

// What a pointer handler is told. Positions in screen pixels (y up).
struct PointerEventData {
  int pointerId = -1;
  int button = 0;  // 0 primary
  Vector2 position;
  Vector2 delta;          // since the previous event of this pointer
  Vector2 pressPosition;  // where it went down
  Vector2 scrollDelta;    // the last wheel turn: notches, x to the right, y away from the user
  RaycastHit hit;         // what is under the pointer now
  Ref<SceneObject> pointerEnter;  // the object the pointer is over
  Ref<SceneObject> pointerPress;  // the object that took the press
  Ref<SceneObject> pointerDrag;   // the object that takes the drag
  bool dragging = false;
  bool eligibleForClick = false;
};

}  // namespace engine
