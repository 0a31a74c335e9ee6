/*
 * Starts one endless linear tween along local x and jumps it to the point that matches the cloud's
 * first shown position.
 */
#include "game/map/CloudMove.h"

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/ui/ObjectTweens.h"
#include "engine/ui/Transform.h"

namespace game {

void CloudMove::OnStart() {
  engine::Transform& transform = *engine::Transform::Of(sceneObject());
  const engine::Vector3 local = transform.localPosition();
  transform.SetLocalPosition({_beginPos, local.y, 0.0f});
  _moveTweener = engine::ObjectTweens::LocalMove(transform, {_endPos, local.y, 0.0f}, _duration)
                     .SetEase(engine::Ease::Linear)
                     .SetLoops(-1, engine::LoopType::Restart);
  // The share of a pass already done: the defaults give (0 + 700) / 1400 = 0.5, so the tween
  // starts 30 s into its 60. Equal ends would divide by zero.
  _startTime = _endPos == _beginPos ? 0.0f : (_startPos - _beginPos) / (_endPos - _beginPos);
  _moveTweener.Goto(_startTime * _duration, true);
}

void CloudMove::SetMoveTimeScale(float timeScale) { _moveTweener.SetTimeScale(timeScale); }

}  // namespace game
