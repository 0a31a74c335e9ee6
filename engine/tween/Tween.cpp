/*
 * Implements the handle as a thin layer over a shared TweenCore: queries read its fields, setters
 * write them, and playback calls are passed on. Setters and playback calls do nothing on an empty
 * handle or a killed tween. Playback calls also refuse nested tweens, because their sequence alone
 * moves them.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenCore.h"

namespace engine {

bool Tween::IsActive() const { return core_ && !core_->killed; }
bool Tween::IsPlaying() const { return IsActive() && core_->playing && !core_->complete; }
bool Tween::IsComplete() const { return core_ && core_->complete; }
float Tween::Duration(bool includeLoops) const {
  // Three loops of 2 seconds give 6, or 2 without loops; an endless tween gives infinity.
  return !core_ ? 0.0f : includeLoops ? core_->FullDuration() : core_->duration;
}
float Tween::Elapsed() const { return core_ ? core_->Elapsed() : 0.0f; }
int Tween::CompletedLoops() const {
  if (!core_) {
    return 0;
  }
  // A finished tween stays on its last loop index, so three loops end at index 2 and count as 3.
  return core_->complete ? core_->loopIndex + 1 : core_->loopIndex;
}

// Wraps each setter in the active check. The body must not hold a comma outside parentheses, or
// the preprocessor would split it into extra arguments.
#define TWEEN_SETTER(call, body) \
  Tween& Tween::call {           \
    if (IsActive()) {            \
      body;                      \
    }                            \
    return *this;                \
  }

// Tweener reads the ease at every render, so a change in mid-play shows from the next one.
TWEEN_SETTER(SetEase(Ease ease), core_->ease = ease)
TWEEN_SETTER(SetDelay(float seconds), if (core_->MayChangeTiming()) core_->delay = seconds)
TWEEN_SETTER(SetLoops(int loops, LoopType type), if (core_->MayChangeTiming()) {
  // Zero means play once; any negative count is endless, since the core only tests for less than
  // zero.
  core_->loops = loops == 0 ? 1 : loops;
  core_->loopType = type;
})
TWEEN_SETTER(SetUnscaledTime(bool unscaled), core_->unscaledTime = unscaled)
TWEEN_SETTER(SetTimeScale(float scale), core_->timeScale = scale)
TWEEN_SETTER(SetAutoKill(bool autoKill), core_->autoKill = autoKill)
TWEEN_SETTER(SetRelative(bool relative), core_->relative = relative)
TWEEN_SETTER(SetTarget(const void* target), core_->target = target)
TWEEN_SETTER(SetLink(std::function<TweenLink()> link), core_->link = std::move(link))
TWEEN_SETTER(OnStart(std::function<void()> callback), core_->onStart = std::move(callback))
TWEEN_SETTER(OnStep(std::function<void()> callback), core_->onStep = std::move(callback))
TWEEN_SETTER(OnStepComplete(std::function<void()> callback), core_->onStepComplete = std::move(callback))
TWEEN_SETTER(OnComplete(std::function<void()> callback), core_->onComplete = std::move(callback))
TWEEN_SETTER(OnKill(std::function<void()> callback), core_->onKill = std::move(callback))

#undef TWEEN_SETTER

void Tween::Play() {
  // A complete tween needs Restart, or a Goto to before its end, to play again.
  if (IsActive() && !core_->nested && !core_->complete) {
    core_->playing = true;
  }
}

void Tween::Pause() {
  if (IsActive() && !core_->nested) {
    core_->playing = false;
  }
}

void Tween::Restart() {
  if (IsActive() && !core_->nested) {
    core_->Restart();
  }
}

void Tween::Goto(float seconds, bool andPlay) {
  if (!IsActive() || core_->nested) {
    return;
  }
  core_->Goto(seconds);
  // Going to the end completes the tween, so andPlay has no effect there.
  core_->playing = andPlay && !core_->complete;
}

void Tween::Complete() {
  if (IsActive() && !core_->nested) {
    core_->Complete();
  }
}

void Tween::Kill(bool complete) {
  if (IsActive() && !core_->nested) {
    core_->Kill(complete);
  }
}

}  // namespace engine
