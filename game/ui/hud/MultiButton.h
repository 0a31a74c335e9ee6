#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/UIButtonPro.h"

namespace game {

// The map's buy-mode switch: shows the mode ("x1" or "MAX") after its inline icon, and a tap
// moves to the next mode. The map screen sets it up.
class MultiButton : public engine::Component {
 public:
  static constexpr const char* MULTIFORMAT = "<size=42><sprite=12></size>{0}";

  void Initialized();

  engine::Ref<engine::Text> _multiText;
  engine::Ref<UIButtonPro> _multiButton;

 protected:
  void OnDestroy() override;

 private:
  void ShowMode();

  engine::Event<>::Token _stateToken = 0;
};

}  // namespace game
