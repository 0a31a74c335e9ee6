#pragma once

#include "engine/core/Event.h"
#include "game/ui/ScreenFlow.h"

namespace game {

// Keeps an open friends board current: the permanent event's state changed, so the board asks
// again when an account is bound. The state itself does not matter.
class FriendboardFlow : public ScreenFlow {
 public:
  void OnPermanentEventStateUpdate();

  void OnScreensReady() override;
  void OnScreensTornDown() override { Unsubscribe(); }

 protected:
  void OnDestroy() override { Unsubscribe(); }

 private:
  void Unsubscribe();

  engine::Event<>::Token _stateToken = 0;
};

}  // namespace game
