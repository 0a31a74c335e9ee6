#pragma once

#include "game/services/event/EventLeaderBoard.h"

namespace game {

// The permanent event's boards; the score is the season reached in the main town, and the
// friends board needs a bound social account.
class PermanentLeaderBoard : public EventLeaderBoard {
 public:
  using EventLeaderBoard::EventLeaderBoard;

  void UpdateUserScore(RequestSuccess<std::optional<EventUpdateScoreAPIOutput>> onSuccess, RequestFail onFail) override;
  void RefreshFacebookFriendsLeaderBoard(RequestSuccess<FacebookLeaderBoardAPIOutput> onSuccess,
                                         RequestFail onFail) override;

 private:
  int _cacheCompleteSeason = 0;
};

}  // namespace game
