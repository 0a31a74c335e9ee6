#include "engine/input/InputQueue.h"

namespace engine {

namespace {
std::vector<PointerEvent>& Queue() {
  static std::vector<PointerEvent> queue;
  return queue;
}
}  // namespace

void InputQueue::Push(const PointerEvent& event) { Queue().push_back(event); }

std::vector<PointerEvent> InputQueue::Drain() {
  std::vector<PointerEvent> events;
  events.swap(Queue());
  return events;
}

void InputQueue::Clear() { Queue().clear(); }

}  // namespace engine
