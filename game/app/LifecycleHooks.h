#pragma once

#include <functional>

namespace game {

// What the game manager calls in layers above it or not built yet: the cloud account. It fills
// its slots when it starts; an empty slot does nothing.
struct LifecycleHooks {
  // Cloud account: the periodic upload, and the sign-in's word that no social account is bound.
  std::function<void()> regularUploadUserData;
  std::function<void()> clearBoundAccount;
};

}  // namespace game
