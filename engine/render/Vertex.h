#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

// One corner of a drawn triangle: a position in target pixels (x right, y down from the top
// left, as the device counts them), its colour and its texture coordinate (0..1, v down).
struct Vertex {
  Vector2 position;
  Color color;
  Vector2 uv;
};

}  // namespace engine
