#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class RectTransform;
}

namespace game {

// World-space bounds of a rectangle and everything below it.
struct UIBounds {
  engine::Vector3 center;
  engine::Vector3 size;
};

class UGUIMathf {
 public:
  static UIBounds calculateWorldBounds(const engine::RectTransform& content);
};

}  // namespace game
