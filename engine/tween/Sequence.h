#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class SequenceCore;

// A handle to a sequence: tweens and callbacks placed on one timeline. Items are placed
// before the sequence starts (its first frame); later placements are ignored.
class Sequence : public Tween {
 public:
  // A new, playing sequence registered with the tween manager.
  static Sequence Create();

  Sequence& Append(const Tween& tween);
  // At the same time as the last appended or inserted tween.
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float at, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float at, std::function<void()> callback);

 private:
  using Tween::Tween;
  SequenceCore* sequence() const;
};

}  // namespace engine
