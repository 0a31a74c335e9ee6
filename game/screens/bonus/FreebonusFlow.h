#pragma once

#include "engine/scene/Ref.h"
#include "game/ui/ScreenFlow.h"

namespace game {

class FreebonusDisplay;
class MapScreen;

// Puts the free-bonus bubble on each new map screen once the screens are built.
class FreebonusFlow : public ScreenFlow {
 public:
  void OnScreensReady() override;

  FreebonusDisplay* Display() const { return _display.Get(); }

 private:
  engine::Ref<MapScreen> _map;
  engine::Ref<FreebonusDisplay> _display;
};

}  // namespace game
