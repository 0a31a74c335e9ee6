/*
 * Sends the leaderboard requests to the backend client and keeps the latest general and friends
 * replies on the board. Each reply handler is tied to the board through _self, because an answer
 * can arrive after the board is gone. A reply is stored before the caller's onSuccess runs, so a
 * callback that reads the cached output finds the new one. The caller's onFail is handed on as it
 * came.
 */
#include "game/services/event/EventLeaderBoard.h"

#include "game/core/WhileAlive.h"
#include "game/online/backend/Client.h"

namespace game {

void EventLeaderBoard::RefreshGeneralUsersLeaderBoard(RequestSuccess<LeaderBoardAPIOutput> onSuccess,
                                                      RequestFail onFail) {
  // The id is asked for at the moment of the call; while no event runs it is empty, and then no
  // request goes out and neither callback is called.
  const std::string eventId = RunningEventIdNow();
  if (eventId.empty()) {
    return;
  }
  Client::FetchLeaderBoardInfo(eventId,
                               WhileAlive(_self,
                                          [onSuccess](EventLeaderBoard& board, const LeaderBoardAPIOutput& output) {
                                            board._cachedLeaderBoardApiOutput = output;
                                            if (onSuccess) {
                                              onSuccess(output);
                                            }
                                          }),
                               std::move(onFail));
}

void EventLeaderBoard::FetchFriendsLeaderBoard(const std::string& eventId, const std::string& token,
                                               RequestSuccess<FacebookLeaderBoardAPIOutput> onSuccess,
                                               RequestFail onFail) {
  Client::FetchFacebookFriendsLeaderBoardInfo(
      eventId, token,
      WhileAlive(_self,
                 [onSuccess](EventLeaderBoard& board, const FacebookLeaderBoardAPIOutput& output) {
                   board._cachedFacebookLeaderBoardAPIOutput = output;
                   if (onSuccess) {
                     onSuccess(output);
                   }
                 }),
      std::move(onFail));
}

void EventLeaderBoard::SendScore(const std::string& eventId, const std::string& numberPart,
                                 const std::string& unitPart,
                                 std::function<void(EventLeaderBoard&, const EventUpdateScoreAPIOutput&)> accepted,
                                 RequestSuccess<std::optional<EventUpdateScoreAPIOutput>> onSuccess,
                                 RequestFail onFail) {
  Client::UpdateUserScoreInGameEvent(
      eventId, numberPart, unitPart,
      WhileAlive(_self,
                 [accepted, onSuccess](EventLeaderBoard& board, const EventUpdateScoreAPIOutput& output) {
                   // This runs before onSuccess and without a check, so accepted must hold a
                   // function, while onSuccess may be null.
                   accepted(board, output);
                   if (onSuccess) {
                     onSuccess(output);
                   }
                 }),
      std::move(onFail));
}

}  // namespace game
