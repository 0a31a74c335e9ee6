#include "engine/input/Touches.h"

#include <algorithm>

namespace engine {
namespace {

// The secondary and middle mouse buttons are no fingers.
bool IsFinger(const PointerEvent& event) { return event.pointerId >= -1 && event.type != PointerEvent::Type::Scroll; }

}  // namespace

std::vector<Touches::Finger>& Touches::Fingers() {
  static std::vector<Finger> fingers;
  return fingers;
}

void Touches::Update(std::span<const PointerEvent> frameEvents) {
  std::vector<Finger>& fingers = Fingers();
  std::erase_if(fingers, [](const Finger& finger) { return finger.touch.phase == TouchPhase::Ended; });
  for (Finger& finger : fingers) {
    finger.touch.phase = finger.endNextFrame ? TouchPhase::Ended : TouchPhase::Stationary;
    finger.endNextFrame = false;
  }
  for (const PointerEvent& event : frameEvents) {
    if (!IsFinger(event)) {
      continue;
    }
    auto it = std::find_if(fingers.begin(), fingers.end(), [&](const Finger& finger) {
      return finger.touch.fingerId == event.pointerId && finger.touch.phase != TouchPhase::Ended;
    });
    if (event.type == PointerEvent::Type::Down) {
      if (it == fingers.end()) {
        fingers.push_back(Finger{Touch{event.pointerId, event.position, TouchPhase::Began}});
      } else {
        it->touch = Touch{event.pointerId, event.position, TouchPhase::Began};
        it->endNextFrame = false;
      }
      continue;
    }
    // A hovering mouse moves no finger.
    if (it == fingers.end()) {
      continue;
    }
    it->touch.position = event.position;
    if (event.type == PointerEvent::Type::Up) {
      if (it->touch.phase == TouchPhase::Began) {
        it->endNextFrame = true;
      } else {
        it->touch.phase = TouchPhase::Ended;
      }
    } else if (it->touch.phase != TouchPhase::Began) {
      it->touch.phase = TouchPhase::Moved;
    }
  }
}

int Touches::touchCount() { return static_cast<int>(Fingers().size()); }

const Touch& Touches::GetTouch(int index) { return Fingers().at(static_cast<std::size_t>(index)).touch; }

void Touches::Reset() { Fingers().clear(); }

}  // namespace engine
