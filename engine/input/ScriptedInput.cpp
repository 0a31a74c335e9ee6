#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <deque>

#include "engine/input/InputQueue.h"

namespace engine {

namespace {
std::deque<std::vector<PointerEvent>>& Frames() {
  static std::deque<std::vector<PointerEvent>> frames;
  return frames;
}
}  // namespace

void ScriptedInput::Add(std::size_t frame, const PointerEvent& event) {
  auto& frames = Frames();
  while (frames.size() <= frame) {
    frames.emplace_back();
  }
  frames[frame].push_back(event);
}

void ScriptedInput::Tap(Vector2 p, int id) {
  const std::size_t start = Frames().size();
  Add(start, {PointerEvent::Type::Down, id, p, 0, {}});
  Add(start + 1, {PointerEvent::Type::Up, id, p, 0, {}});
}

void ScriptedInput::Hold(Vector2 p, int frames, int id) {
  const std::size_t start = Frames().size();
  Add(start, {PointerEvent::Type::Down, id, p, 0, {}});
  Add(start + static_cast<std::size_t>(std::max(1, frames)), {PointerEvent::Type::Up, id, p, 0, {}});
}

void ScriptedInput::Drag(Vector2 from, Vector2 to, int moveFrames, int id) {
  const std::size_t start = Frames().size();
  const int steps = std::max(1, moveFrames);
  Add(start, {PointerEvent::Type::Down, id, from, 0, {}});
  for (int i = 1; i <= steps; ++i) {
    Add(start + static_cast<std::size_t>(i),
        {PointerEvent::Type::Move, id,
         Vector2::LerpUnclamped(from, to, static_cast<float>(i) / static_cast<float>(steps)), 0, {}});
  }
  Add(start + static_cast<std::size_t>(steps) + 1, {PointerEvent::Type::Up, id, to, 0, {}});
}

void ScriptedInput::Step() {
  auto& frames = Frames();
  if (frames.empty()) {
    return;
  }
  for (const PointerEvent& e : frames.front()) {
    InputQueue::Push(e);
  }
  frames.pop_front();
}

bool ScriptedInput::idle() { return Frames().empty(); }

void ScriptedInput::Clear() {
  Frames().clear();
}

}  // namespace engine
