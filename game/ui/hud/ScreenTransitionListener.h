#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "game/ui/ScreenID.h"

namespace game {

class ScreenManager;

// A HUD view's hold on the screen manager's finished-transition hook: it listens to the screen
// manager there is when it starts and lets go of that one only, so a view disabled while the
// interface is torn down never brings up a new screen manager.
class ScreenTransitionListener {
 public:
  using Handler = std::function<void(ScreenID from, ScreenID to)>;

  ScreenTransitionListener() = default;
  ScreenTransitionListener(const ScreenTransitionListener&) = delete;
  ScreenTransitionListener& operator=(const ScreenTransitionListener&) = delete;
  ~ScreenTransitionListener() { Stop(); }

  // Replaces any earlier listening.
  void Listen(Handler handler);
  void Stop();

 private:
  engine::Ref<ScreenManager> _screens;
  engine::Event<ScreenID, ScreenID>::Token _token = 0;
};

}  // namespace game
