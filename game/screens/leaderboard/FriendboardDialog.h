#pragma once

#include "game/ui/DialogBase.h"

namespace game {

// The friends leaderboard dialog.
class FriendboardDialog : public DialogBase {
 public:
  // Asks for the friends' scores again; the board's view does the asking.
  virtual void RefreshFriendboard() {}
};

}  // namespace game
