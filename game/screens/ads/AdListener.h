#pragma once

#include <functional>

namespace game {

// What a dialog that offers a video wants to hear of it: that it starts, and that it was closed,
// with whether the reward was earned.
struct AdListener {
  std::function<void()> OnAdWillPlay;
  std::function<void(bool rewarded)> OnAdDismiss;
};

}  // namespace game
