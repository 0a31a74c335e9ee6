/*
 * Shows a toast about autosaving; it touches no account or save state.
 */
#include "game/screens/settings/FirstBindFlow.h"

#include "game/ui/ToastDialog.h"

namespace game {

void FirstBindFlow::OnFbFirstTimeBind() {
  ToastDialog::ShowToast("Login Successful", "Your progress will be autosaved.", "Ok");
}

}  // namespace game
