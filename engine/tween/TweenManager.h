#pragma once

#include <cstddef>
#include <memory>

namespace engine {

class TweenCore;

// Owns the running tweens and advances them once per frame. Capacities are set at start-up;
// going past one logs a warning and grows it rather than dropping a tween. Main thread only.
class TweenManager {
 public:
  // Default room when nothing is configured.
  static constexpr std::size_t kDefaultTweenCapacity = 200;
  static constexpr std::size_t kDefaultSequenceCapacity = 50;

  static void SetCapacity(std::size_t tweens, std::size_t sequences);
  static std::size_t TweenCapacity();
  static std::size_t SequenceCapacity();

  static void Add(std::shared_ptr<TweenCore> tween);
  // One frame: scaled tweens advance by deltaTime, unscaled ones by unscaledDeltaTime, each
  // times its own scale. Tweens created during the frame first move in the next one.
  static void Update(float deltaTime, float unscaledDeltaTime);

  // Kills the tweens tagged with the target; returns how many.
  static int Kill(const void* target, bool complete = false);
  static void KillAll(bool complete = false);
  static bool IsTweening(const void* target);
  static std::size_t ActiveCount();

  // Test hook: drops every tween without callbacks and restores the default capacities.
  static void Reset();
};

}  // namespace engine
