#pragma once

#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Transform.h"

namespace game {

// The press look the buttons share: scale the target by a factor on press and back on
// release, on unscaled time, one tween at a time.
struct PressScale {
  // Remembers the target's scale as the released one.
  void Take(engine::Transform& target);
  void Press(engine::Transform& target, const engine::Vector3& factor, float seconds);
  void Release(engine::Transform& target, float seconds);

  engine::Vector3 released{1, 1, 1};
  bool taken = false;

 private:
  void ScaleTo(engine::Transform& target, const engine::Vector3& scale, float seconds);
  engine::Tween tween_;
};

}  // namespace game
