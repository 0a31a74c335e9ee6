#pragma once

#include "game/economy/AwayReward.h"
#include "game/ui/DialogBase.h"

namespace game {

// The offline-earnings dialog: what the town earned while the game was away.
class WelcomeBackDialog : public DialogBase {
 public:
  void Show(const AwayReward& awayReward) { _awayReward = awayReward; }
  const AwayReward& ShownAwayReward() const { return _awayReward; }

 private:
  AwayReward _awayReward;
};

}  // namespace game
