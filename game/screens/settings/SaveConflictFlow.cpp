/*
 * Holds a save conflict until the player picks a side. A new conflict, screens becoming ready and
 * the dialog finishing without a choice all lead to Show; a choice clears the conflict and goes to
 * recoverUserData.
 */
#include "game/screens/settings/SaveConflictFlow.h"

#include "engine/core/Log.h"
#include "game/screens/settings/SaveSelectionDialog.h"
#include "game/ui/ScreenManager.h"

namespace game {

void SaveConflictFlow::OnUserDataConflict(const std::optional<UserSummaryData>& local,
                                          const std::optional<UserSummaryData>& remote) {
  if (!local && !remote) {
    // The dialog would hide both choices and has no close button: keep what is here.
    engine::Log::Warning("[SaveSelection] a save conflict without either summary; keeping the progress on this device");
    _pending.reset();
    Recover(RecoverOption::UseLocal);
    return;
  }
  _pending = Conflict{local, remote};
  Show();
}

void SaveConflictFlow::OnScreensReady() {
  _screensDown = false;
  Show();
}

void SaveConflictFlow::OnDialogFinished(DialogBase& dialog, bool /*openedBeforeTearDown*/) {
  // A choice clears _pending before the dialog closes, so only other closings reopen it. While the
  // screens are down, OnScreensReady does that instead.
  if (dialog.DialogId() == DialogId_SaveSelectionDialog && _pending && !_screensDown) {
    Show();
  }
}

void SaveConflictFlow::Show() {
  ScreenManager* screens = Screens();
  if (!_pending || screens == nullptr) {
    return;
  }
  // A copy, because the choice action resets _pending.
  const Conflict conflict = *_pending;
  SaveSelectionDialog::ChoiceAction chosen = [this](RecoverOption option) {
    // Cleared first, so a new conflict raised during the recovery is not wiped afterwards.
    _pending.reset();
    Recover(option);
  };
  // A dialog still open takes the newer conflict instead of getting a second one on top.
  SaveSelectionDialog* open = screens->GetDialog<SaveSelectionDialog>(DialogId_SaveSelectionDialog);
  if (open != nullptr && !open->IsClosed()) {
    open->SetUp(conflict.local, conflict.remote, std::move(chosen));
    return;
  }
  // Captures locals by reference, so it has to run before Show returns.
  screens->ShowDialogSync<SaveSelectionDialog>(DialogId_SaveSelectionDialog, false, false, [&](SaveSelectionDialog& dialog) {
    dialog.SetUp(conflict.local, conflict.remote, std::move(chosen));
  });
}

void SaveConflictFlow::Recover(RecoverOption option) {
  if (!recoverUserData) {
    engine::Log::Warning("[SaveSelection] no account service to recover the chosen progress");
    return;
  }
  recoverUserData(option);
}

}  // namespace game
