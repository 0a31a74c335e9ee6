/*
 * Carries the boss fight from its opening to its reward. The fight dialog is shown with three
 * handlers added to it, for its start, its finish and its close. Finishing asks the boss service
 * for the reward and then closes the dialog. Each handler holds the flow by a weak reference and
 * does nothing once the flow is gone.
 */
#include "game/screens/boss/BossFightFlow.h"

#include <functional>
#include <memory>

#include "game/screens/boss/BossFightDialog.h"
#include "game/screens/lumobox/LumoBoxDialog.h"
#include "game/services/BossService.h"
#include "game/ui/ScreenManager.h"

namespace game {

void BossFightFlow::StartBossFight() {
  ScreenManager* screens = Screens();
  if (!screens) {
    return;
  }
  engine::Ref<BossFightFlow> self(this);
  screens->ShowDialogSync<BossFightDialog>(DialogID_BossFightDialog, false, true, [&](BossFightDialog& dialog) {
    dialog.OnBossFightStart.Add([self](BossFightDialog& fight) {
      if (self) {
        self->OnBossFightStart(fight);
      }
    });
    _bossFightFinishedToken = dialog.OnBossFightSuccFinished.Add([self](BossFightDialog& fight) {
      if (self) {
        self->OnBossFightSuccFinished(fight);
      }
    });
    dialog.onClosed.Add([self](DialogBase& closed) {
      if (self) {
        self->OnBossFightDialogClosed(static_cast<BossFightDialog&>(closed));
      }
    });
  });
}

void BossFightFlow::OnBossFightStart(BossFightDialog& dialog) { OnBossFightStartCallback.Invoke(dialog); }

void BossFightFlow::OnBossFightSuccFinished(BossFightDialog& dialog) {
  engine::Ref<BossFightFlow> self(this);
  // The claim function is handed on to the box, never called here. If the flow or its screen
  // manager is gone when the answer comes, no box opens and the claim is dropped.
  BossService::Instance().TryClaimReward([self](const std::shared_ptr<RewardInfo>& reward, std::function<void()> claim) {
    ScreenManager* screens = self ? self->Screens() : nullptr;
    if (!screens) {
      return;
    }
    screens->ShowDialogSync<LumoBoxDialog>(DialogID_LumoBoxDialog, false, false,
                                           [&](LumoBoxDialog& box) { box.Setup(reward, std::move(claim)); });
  });
  // The close does not depend on what the reward callback did.
  if (ScreenManager* screens = Screens()) {
    screens->CloseDialog(&dialog);
  }
}

void BossFightFlow::OnBossFightDialogClosed(BossFightDialog& dialog) {
  dialog.OnBossFightSuccFinished.Remove(_bossFightFinishedToken);
  _bossFightFinishedToken = 0;
}

}  // namespace game
