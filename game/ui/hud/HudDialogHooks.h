#pragma once

#include <functional>

namespace game {

class DialogBase;

// The set-ups of the dialogs the HUD's buttons open, whose classes live with their screens
// above the HUD; filled at start-up. An empty slot leaves the opened dialog as its template made it.
struct HudDialogHooks {
  // The options dialog, once open.
  std::function<void(DialogBase& dialog)> SetUpOptionsDialog;
  // The double-cash offer, once open; onRewarded runs after a video that earned its reward.
  std::function<void(DialogBase& dialog, std::function<void()> onRewarded)> SetUpDoubleCashDialog;
  // The special-deal offer, once open.
  std::function<void(DialogBase& dialog)> SetUpSpecialDealDialog;

  static HudDialogHooks& Current();
};

}  // namespace game
