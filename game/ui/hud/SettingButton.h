#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "game/ui/hud/HudButton.h"

namespace game {

// Opens the options dialog; its red dot shows an unread feedback answer, checked at start-up
// and whenever the options dialog closes.
class SettingButton : public HudButton {
 public:
  engine::Ref<engine::Image> _notificationImage;

  void CheckRedPoint();

 protected:
  void OnStart() override { CheckRedPoint(); }
  void OnButtonClicked() override;
};

}  // namespace game
