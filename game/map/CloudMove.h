#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace game {

// A cloud drifting across the map for ever: a linear pass from the begin to the end position,
// first shown at its start position.
class CloudMove : public engine::Component {
 public:
  // Seconds of one pass; local x where a pass starts and ends; local x where it is first shown.
  float _duration = 60.0f;
  float _beginPos = -700.0f;
  float _endPos = 700.0f;
  float _startPos = 0.0f;

  // The boss fight speeds its clouds up.
  void SetMoveTimeScale(float timeScale);

 protected:
  void OnStart() override;

 private:
  float _startTime = 0.0f;
  engine::Tween _moveTweener;
};

}  // namespace game
