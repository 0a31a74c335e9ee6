#pragma once

#include "engine/core/Event.h"
#include "game/ui/ScreenFlow.h"

namespace game {

class BossFightDialog;

// The season boss fight: opens its dialog full screen, relays the start of its ready sequence,
// and at its end opens the boss box with the claim and closes the fight.
class BossFightFlow : public ScreenFlow {
 public:
  void StartBossFight();

  // The fight dialog begins its ready sequence.
  engine::Event<BossFightDialog&> OnBossFightStartCallback;

 private:
  void OnBossFightStart(BossFightDialog& dialog);
  void OnBossFightSuccFinished(BossFightDialog& dialog);
  void OnBossFightDialogClosed(BossFightDialog& dialog);

  engine::Event<BossFightDialog&>::Token _bossFightFinishedToken = 0;
};

}  // namespace game
