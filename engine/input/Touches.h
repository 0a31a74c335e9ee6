#pragma once

#include <span>
#include <vector>

#include "engine/input/PointerEvent.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

// One finger on the screen in this frame.
struct Touch {
  int fingerId = 0;
  Vector2 position;
  TouchPhase phase = TouchPhase::Began;
};

// The fingers on the screen in this frame, folded from the frame's pointer events: touches and
// the primary mouse button (finger -1). A finger that went down in the frame reports Began, one
// that lifted reports Ended once and is gone the frame after; a press and release within one
// frame reports Began, then Ended in the next frame, so that no tap is lost; a finger lifted and
// down again within one frame shows both. Main thread only.
class Touches {
 public:
  // Once per frame, with the frame's events in arrival order.
  static void Update(std::span<const PointerEvent> frameEvents);
  static int touchCount();
  // The touch at the index, 0 <= index < touchCount(), in the order the fingers went down.
  static const Touch& GetTouch(int index);
  static void Reset();

 private:
  struct Finger {
    Touch touch;
    // Lifted in the frame it went down: ends in the next frame.
    bool endNextFrame = false;
  };
  static std::vector<Finger>& Fingers();
};

}  // namespace engine
