#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/services/event/ILeaderBoard.h"

namespace game {

// What the time-limited and the permanent board share: the event's id while it runs, and the
// general and friends replies cached as they come. The caches live as long as the board.
class EventLeaderBoard : public ILeaderBoard {
 public:
  // The event's id while it runs, empty otherwise.
  using RunningEventId = std::function<std::string()>;
  explicit EventLeaderBoard(RunningEventId runningEventId) : _runningEventId(std::move(runningEventId)) {}

  void RefreshGeneralUsersLeaderBoard(RequestSuccess<LeaderBoardAPIOutput> onSuccess, RequestFail onFail) override;
  const std::optional<LeaderBoardAPIOutput>& CachedLeaderBoardAPIOutput() const override {
    return _cachedLeaderBoardApiOutput;
  }
  const std::optional<FacebookLeaderBoardAPIOutput>& CachedFacebookLeaderBoardAPIOutput() const override {
    return _cachedFacebookLeaderBoardAPIOutput;
  }

 protected:
  std::string RunningEventIdNow() const { return _runningEventId(); }
  // The friends board of the running event with the social token.
  void FetchFriendsLeaderBoard(const std::string& eventId, const std::string& token,
                               RequestSuccess<FacebookLeaderBoardAPIOutput> onSuccess, RequestFail onFail);
  // Sends the score; a new high score runs `accepted` before the reply goes to onSuccess.
  void SendScore(const std::string& eventId, const std::string& numberPart, const std::string& unitPart,
                 std::function<void(EventLeaderBoard&, const EventUpdateScoreAPIOutput&)> accepted,
                 RequestSuccess<std::optional<EventUpdateScoreAPIOutput>> onSuccess, RequestFail onFail);

 private:
  RunningEventId _runningEventId;
  std::optional<LeaderBoardAPIOutput> _cachedLeaderBoardApiOutput;
  std::optional<FacebookLeaderBoardAPIOutput> _cachedFacebookLeaderBoardAPIOutput;
  std::shared_ptr<EventLeaderBoard*> _self = std::make_shared<EventLeaderBoard*>(this);
};

}  // namespace game
