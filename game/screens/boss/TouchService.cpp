#include "game/screens/boss/TouchService.h"

#include "engine/app/Time.h"
#include "engine/input/Touches.h"

namespace game {

void TouchService::OnUpdate() {
  const int count = engine::Touches::touchCount();
  if (count == 0) {
    return;
  }
  _lastTapTime = engine::Time::time();
  const float now = static_cast<float>(engine::Time::realtimeSinceStartup());
  for (int index = 0; index < count; ++index) {
    // A handler may end the fight and its subscriptions; the frame's list stays as it is.
    switch (engine::Touches::GetTouch(index).phase) {
      case engine::TouchPhase::Began:
        OnTouchBegin.Invoke(index, count, now);
        break;
      case engine::TouchPhase::Ended:
        OnTouchEnd.Invoke(index, count, now);
        break;
      default:
        break;
    }
  }
}

}  // namespace game
