/*
 * Shows the leaderboard button only when the current user data is in the time-limited event, and
 * on a tap opens the dialog and logs it.
 */
#include "game/ui/hud/LeaderBoardButton.h"

#include "game/online/TrackHelper.h"
#include "game/online/TrackService.h"
#include "game/player/UserData.h"
#include "game/ui/DialogBase.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/UIConfigService.h"

namespace game {

void LeaderBoardButton::OnStart() {
  UserData* userData = UIConfigService::CurrentUserData();
  // Missing user data counts as not being in the event and hides the button.
  sceneObject().SetActive(userData != nullptr && userData->ContentMode() == UserData::Content::TimeLimitedEvent);
}

void LeaderBoardButton::OnButtonClicked() {
  ScreenManager::Instance().ShowDialogSync<DialogBase>(DialogId_LeaderboardDialog, false, false);
  UserData* userData = UIConfigService::CurrentUserData();
  TrackService::Instance().LogEvent("open_event_leaderboard", userData ? TrackHelper::CommonEventKey(*userData) : "main", "open");
}

}  // namespace game
