/*
 * Lifts a 2D vector into 3D with a z given by the caller.
 */
#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace game {

class VectorExtensions {
 public:
  static constexpr engine::Vector3 ToVector3(engine::Vector2 v, float z) { return {v.x, v.y, z}; }
};

}  // namespace game
