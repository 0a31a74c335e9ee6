#pragma once

#include "game/ui/hud/HudButton.h"

namespace game {

// Opens the friends board; shown, decided once at start, only in the main town with the remote
// switch for friends on.
class FriendButton : public HudButton {
 protected:
  void OnStart() override;
  void OnButtonClicked() override;
};

}  // namespace game
