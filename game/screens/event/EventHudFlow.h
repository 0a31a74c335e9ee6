#pragma once

#include "game/ui/ScreenFlow.h"

namespace game {

// Puts the event's parts on the map HUD whenever the screens are ready: the event button in
// either town, and in the event town the progress HUD.
class EventHudFlow : public ScreenFlow {
 public:
  void OnScreensReady() override;
};

}  // namespace game
