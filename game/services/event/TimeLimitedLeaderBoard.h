#pragma once

#include <functional>
#include <string>

#include "game/services/event/EventLeaderBoard.h"

namespace game {

// The running time-limited event's boards; the score is the cash earned in the event town.
class TimeLimitedLeaderBoard : public EventLeaderBoard {
 public:
  using EventLeaderBoard::EventLeaderBoard;

  void UpdateUserScore(RequestSuccess<std::optional<EventUpdateScoreAPIOutput>> onSuccess, RequestFail onFail) override;
  void RefreshFacebookFriendsLeaderBoard(RequestSuccess<FacebookLeaderBoardAPIOutput> onSuccess,
                                         RequestFail onFail) override;

  // The social token of the friends board; filled by the account service.
  static void SetAccessTokenSource(std::function<std::string()> source) { AccessTokenSlot() = std::move(source); }

 private:
  static std::function<std::string()>& AccessTokenSlot();

  double _cacheEventHighScore = -1;
};

}  // namespace game
