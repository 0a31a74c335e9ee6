#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// One raw pointer change in screen pixels (y up). Mouse buttons come as pointers -1 (left),
// -2 (right) and -3 (middle), touches as their touch index 0, 1, ...
struct PointerEvent {
  enum class Type { Down, Move, Up, Scroll };
  Type type = Type::Down;
  int pointerId = -1;
  Vector2 position;
  int button = 0;  // 0 primary, 1 secondary, 2 middle
  Vector2 scrollDelta;  // Scroll: wheel notches, x to the right, y away from the user
};

}  // namespace engine
