#include "game/screens/leaderboard/FriendboardFlow.h"

#include "game/player/PrefsHelper.h"
#include "game/screens/leaderboard/FriendboardDialog.h"
#include "game/ui/ScreenManager.h"

namespace game {

void FriendboardFlow::OnPermanentEventStateUpdate() {
  ScreenManager* screens = Screens();
  if (!screens || !PrefsHelper::Instance().HasBindFbAccount()) {
    return;
  }
  if (FriendboardDialog* board = screens->GetDialog<FriendboardDialog>(DialogId_FriendleaderDialog)) {
    board->RefreshFriendboard();
  }
}

}  // namespace game
