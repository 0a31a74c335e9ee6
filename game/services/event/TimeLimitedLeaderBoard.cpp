/*
 * Sends the cash earned in the event town as the time-limited event's score and fetches the
 * friends board with a token from a pluggable source. A score is sent only when it beats the last
 * confirmed one, and its reply also marks the player as engaged in the event.
 */
#include "game/services/event/TimeLimitedLeaderBoard.h"

#include "game/core/FormatUtils.h"
#include "game/economy/EconomyContext.h"
#include "game/player/UserData.h"
#include "game/services/event/EventScoreText.h"

namespace game {

// The function-local static is built on first use, so a source can be set at any point of
// start-up.
std::function<std::string()>& TimeLimitedLeaderBoard::AccessTokenSlot() {
  static std::function<std::string()> source;
  return source;
}

void TimeLimitedLeaderBoard::UpdateUserScore(RequestSuccess<std::optional<EventUpdateScoreAPIOutput>> onSuccess,
                                             RequestFail onFail) {
  const std::string eventId = RunningEventIdNow();
  UserData* user = EconomyContext::Current().userData;
  if (eventId.empty() || !user) {
    return;
  }
  const double score = user->EventUserData()->HistoryObtainedCash();
  // With the cache starting at -1, a first score of 0 is still sent. The negated comparison also
  // turns away a NaN.
  if (!(score > _cacheEventHighScore)) {
    if (onSuccess) {
      onSuccess(std::nullopt);
    }
    return;
  }
  // Works on a copy, because the reply handler needs the full score for the cache, not the reduced
  // number.
  double number = score;
  int unit = 0;
  FormatUtils::FixNumberLowerThan1000(number, unit);
  SendScore(
      eventId, EventScoreNumberText(number), std::to_string(unit),
      [score](EventLeaderBoard& board, const EventUpdateScoreAPIOutput& output) {
        if (output.is_new_high_score) {
          static_cast<TimeLimitedLeaderBoard&>(board)._cacheEventHighScore = score;
        }
        // Looked up again because the reply comes later, when the user data may have been replaced
        // or be absent.
        if (UserData* player = EconomyContext::Current().userData) {
          const auto event = player->LastTimeLimitedEventData();
          if (!event->HasEngagedEvent()) {
            event->SetHasEngagedEvent(true);
          }
        }
      },
      std::move(onSuccess), std::move(onFail));
}

void TimeLimitedLeaderBoard::RefreshFacebookFriendsLeaderBoard(RequestSuccess<FacebookLeaderBoardAPIOutput> onSuccess,
                                                               RequestFail onFail) {
  const std::string eventId = RunningEventIdNow();
  if (eventId.empty()) {
    return;
  }
  const auto& token = AccessTokenSlot();
  // Without a source the request is still made, with an empty token.
  FetchFriendsLeaderBoard(eventId, token ? token() : std::string(), std::move(onSuccess), std::move(onFail));
}

}  // namespace game
