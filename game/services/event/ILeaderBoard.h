#pragma once

#include <optional>

#include "game/online/backend/EventAPI.h"
#include "game/online/backend/LeaderBoardAPI.h"
#include "game/online/backend/RequestCallbacks.h"

namespace game {

// One event's leaderboards for the dialogs. Without the event running nothing is sent and
// neither callback runs; failures reach onFail unchanged. Either callback may be empty.
class ILeaderBoard {
 public:
  virtual ~ILeaderBoard() = default;
  virtual void RefreshGeneralUsersLeaderBoard(RequestSuccess<LeaderBoardAPIOutput> onSuccess, RequestFail onFail) = 0;
  // onSuccess gets none when the score does not beat the one sent before.
  virtual void UpdateUserScore(RequestSuccess<std::optional<EventUpdateScoreAPIOutput>> onSuccess,
                               RequestFail onFail) = 0;
  virtual void RefreshFacebookFriendsLeaderBoard(RequestSuccess<FacebookLeaderBoardAPIOutput> onSuccess,
                                                 RequestFail onFail) = 0;
  virtual const std::optional<LeaderBoardAPIOutput>& CachedLeaderBoardAPIOutput() const = 0;
  virtual const std::optional<FacebookLeaderBoardAPIOutput>& CachedFacebookLeaderBoardAPIOutput() const = 0;
};

}  // namespace game
