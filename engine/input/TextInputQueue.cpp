#include "engine/input/TextInputQueue.h"

#include <utility>

namespace engine {

namespace {
std::vector<TextInputEvent>& Waiting() {
  static std::vector<TextInputEvent> events;
  return events;
}
}  // namespace

void TextInputQueue::Push(const TextInputEvent& event) { Waiting().push_back(event); }

std::vector<TextInputEvent> TextInputQueue::Drain() { return std::exchange(Waiting(), {}); }

void TextInputQueue::Clear() { Waiting().clear(); }

}  // namespace engine
