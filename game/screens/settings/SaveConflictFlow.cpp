#include "game/screens/settings/SaveConflictFlow.h"

#include "game/screens/settings/SaveSelectionDialog.h"
#include "game/ui/ScreenManager.h"

namespace game {

void SaveConflictFlow::OnUserDataConflict(const UserSummaryData& local, const UserSummaryData& remote) {
  if (ScreenManager* screens = Screens()) {
    screens->ShowDialogSync<SaveSelectionDialog>(DialogId_SaveSelectionDialog, false, false,
                                                 [&](SaveSelectionDialog& dialog) { dialog.SetUp(local, remote); });
  }
}

}  // namespace game
