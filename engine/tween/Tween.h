#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {

class TweenCore;

// A handle to a tween or sequence. It stays safe after the tween ends: a killed tween reads as
// inactive and every call on it does nothing. Tweens play on their own from the next frame.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

  bool IsActive() const;  // exists and not killed
  bool IsPlaying() const;
  bool IsComplete() const;
  float Duration(bool includeLoops = true) const;
  float Elapsed() const;  // time played, without the delay
  int CompletedLoops() const;

  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  // loops -1 plays without end.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // Driven by unscaled time, so a changed game time scale does not slow it.
  Tween& SetUnscaledTime(bool unscaled = true);
  Tween& SetTimeScale(float scale);
  Tween& SetAutoKill(bool autoKill);
  Tween& SetRelative(bool relative = true);
  // Tags the tween with what it animates, for killing by target.
  Tween& SetTarget(const void* target);
  // Asked every frame: an inactive owner holds the tween, a destroyed one kills it.
  Tween& SetLink(std::function<TweenLink()> link);

  Tween& OnStart(std::function<void()> callback);
  Tween& OnStep(std::function<void()> callback);
  Tween& OnStepComplete(std::function<void()> callback);
  Tween& OnComplete(std::function<void()> callback);
  Tween& OnKill(std::function<void()> callback);

  void Play();
  void Pause();
  void Restart();
  // Moves to a time of the whole tween (loops included, delay not).
  void Goto(float seconds, bool andPlay = false);
  void Complete();
  void Kill(bool complete = false);

  const std::shared_ptr<TweenCore>& core() const { return core_; }

 private:
  std::shared_ptr<TweenCore> core_;
};

}  // namespace engine
