#pragma once

#include <functional>
#include <utility>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenValue.h"

namespace engine {

// A tween of one value between its start (read through the getter when the tween starts) and
// an end, written through the setter every frame.
template <class T>
class Tweener final : public TweenCore {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;
  // Lets a tween adjust its end once the start is known (shortest-way rotations).
  using EndAdjust = std::function<T(const T& start, const T& end)>;

  Tweener(Getter getter, Setter setter, T end, float seconds)
      : getter_(std::move(getter)), setter_(std::move(setter)), endValue_(end) {
    duration = seconds;
  }

  EndAdjust adjustEnd;

  const T& startValue() const { return start_; }
  const T& endValue() const { return end_; }

 protected:
  void Startup() override {
    start_ = getter_ ? getter_() : T{};
    end_ = relative ? TweenValue<T>::Add(start_, endValue_) : endValue_;
    if (adjustEnd) {
      end_ = adjustEnd(start_, end_);
    }
    firstStart_ = start_;
    firstEnd_ = end_;
  }

  void ContinueFromHere() override {
    const T change = TweenValue<T>::Sub(end_, start_);
    if (getter_) {
      start_ = getter_();
    }
    end_ = TweenValue<T>::Add(start_, change);
  }

  void RestoreFirstLoop() override {
    start_ = firstStart_;
    end_ = firstEnd_;
  }

  void Render(int loop, float time) override {
    float t = duration > 0.0f ? time / duration : 1.0f;
    if (loopType == LoopType::Yoyo && (loop % 2) == 1) {
      t = 1.0f - t;
    }
    T value = TweenValue<T>::Lerp(start_, end_, EvaluateEase(ease, t));
    if (loopType == LoopType::Incremental && loop > 0) {
      const T change = TweenValue<T>::Sub(end_, start_);
      value = TweenValue<T>::Add(value, TweenValue<T>::Scale(change, static_cast<float>(loop)));
    }
    if (setter_) {
      setter_(value);
    }
  }

 private:
  Getter getter_;
  Setter setter_;
  T endValue_;
  T start_{};
  T end_{};
  T firstStart_{};
  T firstEnd_{};
};

}  // namespace engine
