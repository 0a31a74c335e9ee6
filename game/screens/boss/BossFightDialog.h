#pragma once

#include "engine/core/Event.h"
#include "game/ui/DialogBase.h"

namespace game {

// The season boss fight, opened full screen.
class BossFightDialog : public DialogBase {
 public:
  // Its ready sequence begins.
  engine::Event<BossFightDialog&> OnBossFightStart;
  // The fight time ran out and the closing sequence has played.
  engine::Event<BossFightDialog&> OnBossFightSuccFinished;
};

}  // namespace game
