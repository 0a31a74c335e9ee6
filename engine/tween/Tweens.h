#pragma once

#include <memory>
#include <utility>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"

namespace engine {

// Makes value tweens: a getter for the start, a setter for each frame, the end and the time.
class Tweens {
 public:
  template <class T>
  static Tween To(typename Tweener<T>::Getter getter, typename Tweener<T>::Setter setter, T end, float seconds) {
    auto core = std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), end, seconds);
    TweenManager::Add(core);
    return Tween(core);
  }

  // Like To, with the end changed once the start is known (a rotation the short way round).
  template <class T>
  static Tween ToAdjusted(typename Tweener<T>::Getter getter, typename Tweener<T>::Setter setter, T end, float seconds,
                          typename Tweener<T>::EndAdjust adjust) {
    auto core = std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), end, seconds);
    core->adjustEnd = std::move(adjust);
    TweenManager::Add(core);
    return Tween(core);
  }

  // A tween of nothing that just takes time: a delay with callbacks.
  static Tween Delay(float seconds) {
    return To<float>(nullptr, nullptr, 0.0f, seconds);
  }
};

}  // namespace engine
