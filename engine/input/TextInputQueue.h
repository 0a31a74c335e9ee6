#pragma once

#include <vector>

#include "engine/input/TextInputEvent.h"

namespace engine {

// Text and editing keys waiting for the frame's dispatch, in arrival order. Main thread only.
class TextInputQueue {
 public:
  static void Push(const TextInputEvent& event);
  // The waiting events; the queue is empty afterwards.
  static std::vector<TextInputEvent> Drain();
  static void Clear();
};

}  // namespace engine
