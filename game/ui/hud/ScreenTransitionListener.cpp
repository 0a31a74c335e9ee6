/*
 * Holds at most one subscription at a time, with the token valid only for the manager stored
 * beside it.
 */
#include "game/ui/hud/ScreenTransitionListener.h"

#include <utility>

#include "game/ui/ScreenManager.h"

namespace game {

void ScreenTransitionListener::Listen(Handler handler) {
  // Without this, the earlier handler's token would be overwritten and could not be removed.
  Stop();
  ScreenManager& screens = ScreenManager::Instance();
  _screens = engine::Ref<ScreenManager>(&screens);
  _token = screens.onScreenTransitionFinished.Add(std::move(handler));
}

void ScreenTransitionListener::Stop() {
  if (_screens) {
    _screens->onScreenTransitionFinished.Remove(_token);
  }
  _screens = {};
  _token = 0;
}

}  // namespace game
