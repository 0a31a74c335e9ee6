#pragma once

#include "engine/core/Event.h"
#include "game/core/MonoSingleton.h"

namespace game {

// The boss fight's touch source: each frame, the fingers that went down or lifted in it, each
// with its index in the frame's touch list, the list's length and the real time.
class TouchService : public MonoSingleton<TouchService> {
 public:
  // (touch index, touch count, real time since start-up)
  engine::Event<int, int, float> OnTouchBegin;
  engine::Event<int, int, float> OnTouchEnd;

  // Game time of the last frame with a finger on the screen.
  double LastTapTime() const { return _lastTapTime; }

 protected:
  void OnUpdate() override;

 private:
  double _lastTapTime = 0;
};

}  // namespace game
