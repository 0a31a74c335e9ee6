/*
 * Listens for state changes of the permanent event while the screens are up and has an open
 * friends board request its data again.
 */
#include "game/screens/leaderboard/FriendboardFlow.h"

#include "game/player/PrefsHelper.h"
#include "game/screens/leaderboard/FriendboardDialog.h"
#include "game/services/event/EventService.h"
#include "game/ui/ScreenManager.h"

namespace game {

void FriendboardFlow::OnScreensReady() {
  // Drops an earlier subscription first, so a second ready call doesn't leave two handlers and
  // double each request.
  Unsubscribe();
  engine::Ref<FriendboardFlow> self(this);
  _stateToken = EventService::Instance().OnPermanentEventStateUpdate.Add([self](EventState) {
    if (self) {
      self->OnPermanentEventStateUpdate();
    }
  });
}

void FriendboardFlow::Unsubscribe() {
  if (_stateToken != 0) {
    EventService::Instance().OnPermanentEventStateUpdate.Remove(_stateToken);
    _stateToken = 0;
  }
}

void FriendboardFlow::OnPermanentEventStateUpdate() {
  ScreenManager* screens = Screens();
  if (!screens || !PrefsHelper::Instance().HasBindFbAccount()) {
    return;
  }
  // Without an open board there is nothing to refresh.
  if (FriendboardDialog* board = screens->GetDialog<FriendboardDialog>(DialogId_FriendleaderDialog)) {
    board->RefreshFriendboard();
  }
}

}  // namespace game
