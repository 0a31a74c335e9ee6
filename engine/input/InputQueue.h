#pragma once

#include <vector>

#include "engine/input/PointerEvent.h"

namespace engine {

// Pointer events waiting for the frame's dispatch, in arrival order. Main thread only.
class InputQueue {
 public:
  static void Push(const PointerEvent& event);
  // The waiting events; the queue is empty afterwards.
  static std::vector<PointerEvent> Drain();
  static void Clear();
};

}  // namespace engine
