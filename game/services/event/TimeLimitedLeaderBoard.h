#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/services/event/EventState.h"
#include "game/services/event/ILeaderBoard.h"

namespace game {

class UserData;

// The running time-limited event's boards; the score is the cash earned in the event town.
class TimeLimitedLeaderBoard : public ILeaderBoard {
 public:
  // The event's id while it runs, empty otherwise.
  using RunningEventId = std::function<std::string()>;
  explicit TimeLimitedLeaderBoard(RunningEventId runningEventId) : _runningEventId(std::move(runningEventId)) {}

  void RefreshGeneralUsersLeaderBoard(RequestSuccess<LeaderBoardAPIOutput> onSuccess, RequestFail onFail) override;
  void UpdateUserScore(RequestSuccess<std::optional<EventUpdateScoreAPIOutput>> onSuccess, RequestFail onFail) override;
  void RefreshFacebookFriendsLeaderBoard(RequestSuccess<FacebookLeaderBoardAPIOutput> onSuccess,
                                         RequestFail onFail) override;
  const std::optional<LeaderBoardAPIOutput>& CachedLeaderBoardAPIOutput() const override {
    return _cachedLeaderBoardApiOutput;
  }
  const std::optional<FacebookLeaderBoardAPIOutput>& CachedFacebookLeaderBoardAPIOutput() const override {
    return _cachedFacebookLeaderBoardAPIOutput;
  }

  // The social token of the friends board; filled by the account service.
  static void SetAccessTokenSource(std::function<std::string()> source) { AccessTokenSlot() = std::move(source); }

 private:
  static std::function<std::string()>& AccessTokenSlot();
  // Keeps the reply in `cache`, then hands it on.
  template <class Output>
  static RequestSuccess<Output> CacheAndPass(const std::shared_ptr<TimeLimitedLeaderBoard*>& self,
                                             std::optional<Output> TimeLimitedLeaderBoard::*cache,
                                             RequestSuccess<Output> onSuccess);

  RunningEventId _runningEventId;
  double _cacheEventHighScore = -1;
  std::optional<LeaderBoardAPIOutput> _cachedLeaderBoardApiOutput;
  std::optional<FacebookLeaderBoardAPIOutput> _cachedFacebookLeaderBoardAPIOutput;
  std::shared_ptr<TimeLimitedLeaderBoard*> _self = std::make_shared<TimeLimitedLeaderBoard*>(this);
};

}  // namespace game
