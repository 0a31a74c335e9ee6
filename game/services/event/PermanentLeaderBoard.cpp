/*
 * Sends the active season index as the permanent event's score and fetches the friends board with
 * the account's social token. Both methods ask for the running event's id first and return without
 * any callback when it is empty. The confirmed season is remembered only after the backend calls
 * it a new high score, so an unconfirmed season is sent again on the next call.
 */
#include "game/services/event/PermanentLeaderBoard.h"

#include "game/economy/EconomyContext.h"
#include "game/online/account/SnsAccountService.h"
#include "game/player/PrefsHelper.h"
#include "game/player/UserData.h"

namespace game {

void PermanentLeaderBoard::UpdateUserScore(RequestSuccess<std::optional<EventUpdateScoreAPIOutput>> onSuccess,
                                           RequestFail onFail) {
  const std::string eventId = RunningEventIdNow();
  UserData* user = EconomyContext::Current().userData;
  if (eventId.empty() || !user) {
    return;
  }
  const int season = user->PermanentUserData()->ActiveSeasonIndex();
  // The cache starts at 0, so season 0 is never sent. Once season 3 is confirmed, a call in season
  // 3 answers none at once, while season 4 goes out.
  if (_cacheCompleteSeason >= season) {
    if (onSuccess) {
      onSuccess(std::nullopt);
    }
    return;
  }
  SendScore(
      eventId, std::to_string(season), "0",
      [season](EventLeaderBoard& board, const EventUpdateScoreAPIOutput& output) {
        if (output.is_new_high_score) {
          static_cast<PermanentLeaderBoard&>(board)._cacheCompleteSeason = season;
        }
        // The prefs write their store at once.
        if (!PrefsHelper::Instance().HasEngagedPermanentEvent()) {
          PrefsHelper::Instance().SetHasEngagedPermanentEvent(true);
        }
      },
      std::move(onSuccess), std::move(onFail));
}

void PermanentLeaderBoard::RefreshFacebookFriendsLeaderBoard(RequestSuccess<FacebookLeaderBoardAPIOutput> onSuccess,
                                                             RequestFail onFail) {
  const std::string eventId = RunningEventIdNow();
  SnsAccountService& account = SnsAccountService::Instance();
  if (eventId.empty() || !account.HasBindFbAccount()) {
    return;
  }
  const std::string token = account.FacebookAccessToken();
  // Even a bound account may have no token at hand; the call then ends silently, as it does
  // without a running event.
  if (token.empty()) {
    return;
  }
  FetchFriendsLeaderBoard(eventId, token, std::move(onSuccess), std::move(onFail));
}

}  // namespace game
