/*
 * Tweens a target between its remembered scale and a pressed one.
 */
#include "game/ui/PressScale.h"

#include "engine/ui/ObjectTweens.h"

namespace game {

void PressScale::Take(engine::Transform& target) {
  released = target.localScale();
  taken = true;
}

void PressScale::Press(engine::Transform& target, const engine::Vector3& factor, float seconds) {
  // Taken once, so pressing again during a release does not adopt a half-way scale as the resting
  // one.
  if (!taken) {
    Take(target);
  }
  ScaleTo(target, {released.x * factor.x, released.y * factor.y, released.z * factor.z}, seconds);
}

void PressScale::Release(engine::Transform& target, float seconds) {
  if (taken) {
    ScaleTo(target, released, seconds);
  }
}

void PressScale::ScaleTo(engine::Transform& target, const engine::Vector3& scale, float seconds) {
  // Stops the previous tween first, or both would write the scale.
  tween_.Kill();
  tween_ = engine::ObjectTweens::Scale(target, scale, seconds).SetUnscaledTime(true).SetAutoKill(true);
}

}  // namespace game
