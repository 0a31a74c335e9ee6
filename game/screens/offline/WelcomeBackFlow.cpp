/*
 * Decides when the offline-earnings dialog opens and keeps track of the open one. Both the stored
 * reward and later reward events go through CheckWelcomeBack, and the close handler clears the
 * reference so that the next reward can open a dialog again.
 */
#include "game/screens/offline/WelcomeBackFlow.h"

#include "game/economy/BusinessService.h"
#include "game/screens/offline/WelcomeBackDialog.h"
#include "game/ui/ScreenManager.h"

namespace game {

void WelcomeBackFlow::CheckWelcomeBack(const std::optional<AwayReward>& awayReward) {
  ScreenManager* screens = Screens();
  // The time limit is strict: exactly 30 s opens nothing, 31 s with some cash does.
  if (!screens || !awayReward || _welcomeBackDialog || awayReward->AwayTimeSpan.TotalSeconds() <= WelcomeBackMinAwaySeconds ||
      awayReward->AwayCashAmount <= 0) {
    return;
  }
  // The close handler outlives this call, so it holds its own reference and tests it, as the flow
  // may be gone by then.
  engine::Ref<WelcomeBackFlow> self(this);
  screens->ShowDialogSync<WelcomeBackDialog>(
      DialogID_WelcomeBackDialog, false, false, [&](WelcomeBackDialog& dialog) {
        _welcomeBackDialog = engine::Ref<WelcomeBackDialog>(&dialog);
        dialog.Show(*awayReward);
        dialog.onClosed.Add([self](DialogBase& closed) {
          if (self) {
            self->HandleWelcomeBackDialogClosed(closed);
          }
        });
      });
}

// The dialog drops its closed handlers once it has closed.
void WelcomeBackFlow::HandleWelcomeBackDialogClosed(DialogBase&) { _welcomeBackDialog = nullptr; }

// The tear-downs unsubscribe before the next build subscribes, so the handler is there once.
void WelcomeBackFlow::OnScreensReady() {
  BusinessService& business = BusinessService::Instance();
  // Shows a reward obtained before the subscription below, which reports only later ones.
  CheckWelcomeBack(business.AwayReward());
  OnScreensTornDown();
  engine::Ref<WelcomeBackFlow> self(this);
  _awayRewardToken = business.OnObtainedAwayReward.Add([self](const AwayReward& reward) {
    if (self) {
      self->CheckWelcomeBack(reward);
    }
  });
}

void WelcomeBackFlow::OnScreensTornDown() {
  // Zero means not subscribed, so this may run repeatedly or before the first subscription, as
  // OnScreensReady does.
  if (_awayRewardToken != 0) {
    BusinessService::Instance().OnObtainedAwayReward.Remove(_awayRewardToken);
  }
  _awayRewardToken = 0;
}

}  // namespace game
