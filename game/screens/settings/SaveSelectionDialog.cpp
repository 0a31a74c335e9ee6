/*
 * Gives each summary to its button and leads both taps into Choose, which reports the option and
 * closes.
 */
#include "game/screens/settings/SaveSelectionDialog.h"

#include <utility>

namespace game {

void SaveSelectionDialog::SetUp(const std::optional<UserSummaryData>& local, const std::optional<UserSummaryData>& remote,
                                ChoiceAction onChosen) {
  _local = local;
  _remote = remote;
  _onChosen = std::move(onChosen);
  if (SaveSelectionButton* button = _save1Button.Get()) {
    button->SetUp(local, RecoverOption::UseLocal, [this](RecoverOption option) { Choose(option); });
  }
  if (SaveSelectionButton* button = _save2Button.Get()) {
    button->SetUp(remote, RecoverOption::UseRemote, [this](RecoverOption option) { Choose(option); });
  }
}

void SaveSelectionDialog::Choose(RecoverOption option) {
  if (IsClosed()) {
    return;
  }
  // Taken out before it runs, so it cannot run twice. It runs before Close so that the flow has
  // dropped its conflict by then and does not reopen the dialog.
  if (ChoiceAction chosen = std::exchange(_onChosen, {})) {
    chosen(option);
  }
  Close();
}

}  // namespace game
