/*
 * Moves a transform along a quadratic Bezier curve, one step per frame. The two shorter overloads
 * only choose the ease and pass the rest on to the first.
 */
#include "game/core/AutoMove.h"

#include <algorithm>
#include <utility>

#include "engine/app/Time.h"
#include "engine/routine/Waits.h"

namespace game {

engine::Routine AutoMove::CurveToWorld(engine::Ref<engine::Transform> transform, engine::Vector3 control,
                                       engine::Vector3 target, float duration,
                                       engine::RoutineFunction<float(float)> ease) {
  if (!transform) {
    co_return;
  }
  const engine::Vector3 start = transform->position();
  float elapsed = 0.0f;
  // A duration of 0 or less skips the loop: the transform goes straight to target and nothing is
  // divided by zero.
  while (elapsed < duration) {
    elapsed = std::min(elapsed + engine::Time::deltaTime(), duration);
    const float e = ease(elapsed / duration);
    // The weights of start, control and target, which add up to 1: e = 0.5 gives 0.25, 0.5 and
    // 0.25.
    const float a = (1 - e) * (1 - e);
    const float b = 2 * e * (1 - e);
    const float c = e * e;
    transform->SetPosition({a * start.x + b * control.x + c * target.x, a * start.y + b * control.y + c * target.y,
                            0.0f});
    co_await engine::NextFrame{};
    // The transform can be destroyed while the routine waits, so it is checked again after each
    // frame.
    if (!transform) {
      co_return;
    }
  }
  transform->SetPosition(target);
}

engine::Routine AutoMove::CurveToWorld(engine::Ref<engine::Transform> transform, engine::Vector3 control,
                                       engine::Vector3 target, float duration) {
  return CurveToWorld(std::move(transform), control, target, duration, Ease::Linear);
}

engine::Routine AutoMove::CurveToWorld(engine::Ref<engine::Transform> transform, engine::Vector3 control,
                                       engine::Vector3 target, float duration, EaseType ease) {
  return CurveToWorld(std::move(transform), control, target, duration, Ease::FromType(ease));
}

}  // namespace game
