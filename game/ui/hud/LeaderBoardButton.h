#pragma once

#include "game/ui/hud/HudButton.h"

namespace game {

// Opens the event leaderboard; shown, decided once at start, only in the event town.
class LeaderBoardButton : public HudButton {
 protected:
  void OnStart() override;
  void OnButtonClicked() override;
};

}  // namespace game
