#pragma once

#include <functional>

#include "engine/routine/Routine.h"

namespace game {

// What the game manager calls in services that start after it is built: the screen manager,
// the guide and the cloud account. Each fills its slots when it starts; an empty slot does
// nothing, and an empty routine slot ends at once.
struct LifecycleHooks {
  // Screen manager: the screens rebuilt after the main scene loaded, then their after-init
  // steps; the screens renewed for a town switch or a restart.
  std::function<engine::Routine()> rebuildScreens;
  std::function<void()> afterScreensInited;
  std::function<void()> resetOnAsient;
  std::function<engine::Routine()> onContentChange;
  // The tutorial guide, once the main scene and its screens are there.
  std::function<void()> initializeGuide;
  // Cloud account: the periodic upload, and the sign-in's word that no social account is bound.
  std::function<void()> regularUploadUserData;
  std::function<void()> clearBoundAccount;
};

}  // namespace game
