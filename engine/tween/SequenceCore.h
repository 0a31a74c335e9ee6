#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

// A timeline of nested tweens and callbacks; the sequence alone moves them.
class SequenceCore final : public TweenCore {
 public:
  SequenceCore() {
    isSequence = true;
    ease = Ease::Linear;
  }

  // Places a tween at a time of the timeline; false (and nothing placed) when the tween is
  // already running on its own, nested elsewhere, or killed.
  bool Insert(float at, const std::shared_ptr<TweenCore>& tween);
  bool Append(const std::shared_ptr<TweenCore>& tween);
  bool Join(const std::shared_ptr<TweenCore>& tween);
  void Interval(float seconds);
  void PrependInterval(float seconds);
  void Callback(float at, std::function<void()> callback);
  void AppendCallback(std::function<void()> callback) { Callback(duration, std::move(callback)); }

 protected:
  void Render(int loop, float time) override;
  void ContinueFromHere() override;
  void RestoreFirstLoop() override;

 private:
  struct Item {
    float start = 0.0f;
    std::shared_ptr<TweenCore> tween;
    std::function<void()> callback;
    float lastPosition = -1.0f;
  };

  bool Accepts(const std::shared_ptr<TweenCore>& tween) const;
  void Sweep(float from, float to, bool fireCallbacks);
  static void PlaceNested(Item& item, float position);
  // Brings an incremental sequence's nested tweens to the loop about to be shown.
  void EnterIncrementalLoop(int loop);

  std::vector<Item> items_;
  float lastAppendStart_ = 0.0f;
  float lastTime_ = -1.0f;
  int lastLoop_ = 0;
};

}  // namespace engine
