#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/ui/UIButtonPro.h"

namespace game {

// The trade indicator: its button opens the card trade dialog.
class CardTradeColaIndicator : public engine::Component {
 public:
  engine::Ref<UIButtonPro> _button;

 protected:
  void OnStart() override;
};

}  // namespace game
