#pragma once

#include <functional>
#include <optional>

#include "game/player/UserSummaryData.h"
#include "game/screens/settings/RecoverOption.h"
#include "game/ui/ScreenFlow.h"

namespace game {

// The progress here and on the server differ: the save selection dialog lets the player pick
// one. The conflict stays open until a choice is made: a dialog closed any other way (a town
// switch closing every dialog) opens again at the next chance, once the screens are up. With
// neither summary there is nothing to choose from, so the progress on this device is kept.
class SaveConflictFlow : public ScreenFlow {
 public:
  using RecoverUserData = std::function<void(RecoverOption)>;
  // Recovers the chosen progress (the account service's recovery).
  RecoverUserData recoverUserData;

  void OnUserDataConflict(const std::optional<UserSummaryData>& local, const std::optional<UserSummaryData>& remote);
  bool HasOpenConflict() const { return _pending.has_value(); }

  void OnScreensReady() override;
  void OnScreensTornDown() override { _screensDown = true; }
  void OnDialogFinished(DialogBase& dialog, bool openedBeforeTearDown) override;

 private:
  struct Conflict {
    std::optional<UserSummaryData> local;
    std::optional<UserSummaryData> remote;
  };
  void Show();
  void Recover(RecoverOption option);

  std::optional<Conflict> _pending;
  bool _screensDown = false;
};

}  // namespace game
