/*
 * Takes a tween from its delay through its loops to completion and kill, and leaves what is shown
 * to the subclass's Render. The manager drives it through Advance, while a sequence starts,
 * positions and renders its nested tweens directly.
 */
#include "engine/tween/TweenCore.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

bool TweenCore::MayChangeTiming() const {
  if (nested) {
    Log::Warning("[Tween] a tween inside a sequence keeps the timing it joined with");
  }
  return !nested;
}

void TweenCore::EnsureStarted() {
  if (started) {
    return;
  }
  // Set first, so a callback that moves the tween again cannot start it twice.
  started = true;
  Startup();
  if (onStart) {
    onStart();
  }
}

void TweenCore::Advance(float dt) {
  if (killed || complete) {
    return;
  }
  if (delayElapsed < delay) {
    delayElapsed += dt;
    if (delayElapsed < delay) {
      return;
    }
    // Only the time beyond the delay is played: with delay 0.5, 0.4 elapsed and dt 0.3, the tween
    // moves by 0.2.
    dt = delayElapsed - delay;
    delayElapsed = delay;
  }
  EnsureStarted();
  // Without length, the loop below would never use up any time and an endless tween would spin
  // forever.
  if (duration <= 0.0f) {
    FinishLoops();
    return;
  }
  loopTime += dt;
  // A sequence's callbacks run inside Render and may kill it: nothing more fires then.
  while (loopTime >= duration && (loops < 0 || loopIndex < loops - 1)) {
    // Every loop passed is shown at its exact end. With duration 1, four loops and a first step of
    // 2.5, loops 0 and 1 end here and loop 2 is then rendered at 0.5.
    Render(loopIndex, duration);
    if (killed) {
      return;
    }
    loopTime -= duration;
    ++loopIndex;
    if (onStepComplete) {
      onStepComplete();
    }
    if (killed) {
      return;
    }
  }
  if (loops >= 0 && loopTime >= duration) {
    FinishLoops();
    return;
  }
  Render(loopIndex, loopTime);
  if (onStep && !killed) {
    onStep();
  }
}

void TweenCore::FinishLoops() {
  loopIndex = loops < 0 ? loopIndex : std::max(0, loops - 1);
  loopTime = duration;
  Render(loopIndex, loopTime);
  if (killed) {
    return;
  }
  if (onStep) {
    onStep();
  }
  if (onStepComplete) {
    onStepComplete();
  }
  // Set before onComplete, so the callback sees a finished tween. A Restart made there lasts only
  // with autoKill off.
  complete = true;
  playing = false;
  if (onComplete) {
    onComplete();
  }
  if (autoKill && !nested) {
    Kill(false);
  }
}

void TweenCore::SetPosition(float position) {
  const int lastLoop = loops < 0 ? std::numeric_limits<int>::max() : std::max(0, loops - 1);
  if (duration <= 0.0f) {
    loopIndex = lastLoop == std::numeric_limits<int>::max() ? 0 : lastLoop;
    loopTime = 0.0f;
    return;
  }
  position = std::max(0.0f, position);
  const float index = std::floor(position / duration);
  // With three loops of 2, position 5 is loop 2 at time 1. Position 6 would be loop 3, so the cap
  // keeps it at the end of loop 2.
  loopIndex = index >= static_cast<float>(lastLoop) ? lastLoop : static_cast<int>(index);
  loopTime = std::min(duration, position - static_cast<float>(loopIndex) * duration);
}

void TweenCore::Goto(float position) {
  if (killed) {
    return;
  }
  delayElapsed = delay;
  EnsureStarted();
  SetPosition(position);
  complete = loops >= 0 && position >= FullDuration();
  Render(loopIndex, loopTime);
  if (complete && onComplete && !killed) {
    onComplete();
  }
}

void TweenCore::Complete() {
  if (killed || complete || loops < 0) {
    return;
  }
  delayElapsed = delay;
  EnsureStarted();
  FinishLoops();
}

void TweenCore::Kill(bool completeFirst) {
  if (killed) {
    return;
  }
  if (completeFirst) {
    const bool keep = autoKill;
    // Otherwise FinishLoops would kill the tween itself and onKill would run twice.
    autoKill = false;
    Complete();
    autoKill = keep;
  }
  killed = true;
  playing = false;
  if (onKill) {
    onKill();
  }
}

void TweenCore::Restart() {
  if (killed) {
    return;
  }
  delayElapsed = 0.0f;
  loopIndex = 0;
  loopTime = 0.0f;
  complete = false;
  playing = true;
  // Startup does not run again, so the tween replays from the start values it first read.
  if (started) {
    Render(0, 0.0f);
  }
}

}  // namespace engine
