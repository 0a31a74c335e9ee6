#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/ui/UIButtonPro.h"

namespace game {

// A HUD button: its hit area's taps run OnButtonClicked. The hit area plays the click sound.
class HudButton : public engine::Component {
 public:
  engine::Ref<UIButtonPro> _Button;

 protected:
  void OnCreate() override;
  virtual void OnButtonClicked() {}
};

}  // namespace game
