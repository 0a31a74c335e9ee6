#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <deque>

#include "engine/input/InputQueue.h"
#include "engine/input/TextInputQueue.h"

namespace engine {

namespace {
struct Frame {
  std::vector<PointerEvent> pointers;
  std::vector<TextInputEvent> keys;
};

std::deque<Frame>& Frames() {
  static std::deque<Frame> frames;
  return frames;
}

Frame& FrameAt(std::size_t frame) {
  auto& frames = Frames();
  while (frames.size() <= frame) {
    frames.emplace_back();
  }
  return frames[frame];
}
}  // namespace

void ScriptedInput::Add(std::size_t frame, const PointerEvent& event) { FrameAt(frame).pointers.push_back(event); }

void ScriptedInput::AddText(const TextInputEvent& event) { FrameAt(Frames().size()).keys.push_back(event); }

void ScriptedInput::Type(const std::string& text) {
  AddText({TextInputEvent::Type::Text, text, TextInputEvent::Key::None, false});
}

void ScriptedInput::Press(TextInputEvent::Key key, bool shift) {
  AddText({TextInputEvent::Type::Key, {}, key, shift});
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
  for (const PointerEvent& e : frames.front().pointers) {
    InputQueue::Push(e);
  }
  for (const TextInputEvent& e : frames.front().keys) {
    TextInputQueue::Push(e);
  }
  frames.pop_front();
}

bool ScriptedInput::idle() { return Frames().empty(); }

void ScriptedInput::Clear() {
  Frames().clear();
}

}  // namespace engine
