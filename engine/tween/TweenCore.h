#pragma once

#include <functional>
#include <limits>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenCallback.h"

namespace engine {

class SequenceCore;

// The state every tween and sequence shares; owned by shared pointers from the tween handles
// and the manager. Positions are kept per loop (loop index and time in the loop) so an endless
// tween never loses float precision.
class TweenCore {
 public:
  virtual ~TweenCore() = default;

  float duration = 0.0f;  // one loop
  float delay = 0.0f;
  float delayElapsed = 0.0f;
  int loops = 1;  // -1: endless
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  float timeScale = 1.0f;
  bool unscaledTime = false;
  bool autoKill = true;
  bool playing = true;
  bool started = false;
  bool complete = false;
  bool killed = false;
  bool nested = false;  // controlled by a sequence
  bool isSequence = false;
  bool relative = false;  // the end is an offset from the start
  bool continueOnPlace = false;  // a sequence's incremental loop began: move on from where it is
  const void* target = nullptr;
  std::function<TweenLink()> link;

  int loopIndex = 0;
  float loopTime = 0.0f;

  TweenCallback onStart, onStep, onStepComplete, onComplete, onKill;

  float FullDuration() const {
    return loops < 0 ? std::numeric_limits<float>::infinity() : duration * static_cast<float>(loops);
  }
  float Elapsed() const { return static_cast<float>(loopIndex) * duration + loopTime; }
  // A sequence lays its tweens out by their timing when they join it, so a nested tween keeps
  // its loops and delay, and a nested sequence its items: false, with a warning, once nested.
  bool MayChangeTiming() const;

  // Advances by dt seconds of the tween's own time (already scaled); handles delay, start,
  // loops and completion.
  void Advance(float dt);
  // Moves to an absolute position (without delay), starting the tween if needed.
  void Goto(float position);
  // Jumps to the end and raises completion; endless tweens ignore it.
  void Complete();
  void Kill(bool complete);
  void Restart();

 protected:
  friend class SequenceCore;
  // Reads the start values; called once, when the tween first leaves its delay.
  virtual void Startup() {}
  // Shows the tween at a time within one loop.
  virtual void Render(int loop, float time) = 0;
  // For a sequence's incremental loops: start again from the values where they are now, with
  // the same change; and back to the first loop's values.
  virtual void ContinueFromHere() {}
  virtual void RestoreFirstLoop() {}

  void EnsureStarted();
  void SetPosition(float position);

 private:
  void FinishLoops();
};

}  // namespace engine
