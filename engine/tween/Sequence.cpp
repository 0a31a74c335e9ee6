/*
 * Forwards calls on a sequence handle to the shared SequenceCore, which does the placing and
 * decides whether it is still allowed. Create registers the core with the tween manager, so the
 * next update moves it without a Play call. Building calls return the handle itself for chaining.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"

namespace engine {

Sequence Sequence::Create() {
  auto core = std::make_shared<SequenceCore>();
  TweenManager::Add(core);
  return Sequence(core);
}

// The isSequence test makes the cast valid, since SequenceCore's constructor sets that flag. An
// empty handle, a killed sequence or a plain tween gives null, and the calls below then do
// nothing.
SequenceCore* Sequence::sequence() const {
  return IsActive() && core()->isSequence ? static_cast<SequenceCore*>(core().get()) : nullptr;
}

Sequence& Sequence::Append(const Tween& tween) {
  if (auto* s = sequence()) {
    s->Append(tween.core());
  }
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  if (auto* s = sequence()) {
    s->Join(tween.core());
  }
  return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
  if (auto* s = sequence()) {
    s->Insert(at, tween.core());
  }
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (auto* s = sequence(); s && !s->started) {
    s->Interval(seconds);
  }
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (auto* s = sequence(); s && !s->started) {
    s->PrependInterval(seconds);
  }
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (auto* s = sequence()) {
    s->AppendCallback(std::move(callback));
  }
  return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
  if (auto* s = sequence()) {
    s->Callback(at, std::move(callback));
  }
  return *this;
}

}  // namespace engine
