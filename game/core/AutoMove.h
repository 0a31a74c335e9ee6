#pragma once

#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Transform.h"
#include "game/core/Ease.h"
#include "game/core/EaseType.h"

namespace game {

// Frame-by-frame motion along curves, run as routines by the caller.
class AutoMove {
 public:
  // Moves the transform in world space along the quadratic Bezier curve from where it is at the
  // first step, past control, to target, over duration seconds of scaled time with the ease
  // applied to the time fraction. z stays 0 during the move; the last step puts it exactly at
  // target. Ends early when the transform is destroyed.
  static engine::Routine CurveToWorld(engine::Ref<engine::Transform> transform, engine::Vector3 control,
                                      engine::Vector3 target, float duration, engine::RoutineFunction<float(float)> ease);
  static engine::Routine CurveToWorld(engine::Ref<engine::Transform> transform, engine::Vector3 control,
                                      engine::Vector3 target, float duration);
  static engine::Routine CurveToWorld(engine::Ref<engine::Transform> transform, engine::Vector3 control,
                                      engine::Vector3 target, float duration, EaseType ease);
};

}  // namespace game
