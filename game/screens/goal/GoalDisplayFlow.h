#pragma once

#include "engine/scene/Ref.h"
#include "game/ui/ScreenFlow.h"

namespace game {

class GoalDisplay;
class MapScreen;

// Puts the goal HUD over each new map screen once the screens are built, and lets the map offer
// its first new goal through it.
class GoalDisplayFlow : public ScreenFlow {
 public:
  void OnScreensReady() override;

  GoalDisplay* Display() const { return _display.Get(); }

 private:
  engine::Ref<MapScreen> _map;
  engine::Ref<GoalDisplay> _display;
};

}  // namespace game
