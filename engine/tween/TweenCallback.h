#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace engine {

// One callback of a tween. The one running is kept alive until it returns, so a callback may
// replace or clear its own slot.
class TweenCallback {
 public:
  TweenCallback& operator=(std::function<void()> callback) {
    callback_ = callback ? std::make_shared<const std::function<void()>>(std::move(callback)) : nullptr;
    return *this;
  }
  explicit operator bool() const { return callback_ != nullptr; }
  void operator()() const {
    if (const auto running = callback_) {
      (*running)();
    }
  }

 private:
  std::shared_ptr<const std::function<void()>> callback_;
};

}  // namespace engine
