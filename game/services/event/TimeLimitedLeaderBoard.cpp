#include "game/services/event/TimeLimitedLeaderBoard.h"

#include "game/core/FormatUtils.h"
#include "game/economy/EconomyContext.h"
#include "game/online/backend/Client.h"
#include "game/player/UserData.h"
#include "game/core/WhileAlive.h"
#include "game/services/event/EventScoreText.h"

namespace game {

template <class Output>
RequestSuccess<Output> TimeLimitedLeaderBoard::CacheAndPass(const std::shared_ptr<TimeLimitedLeaderBoard*>& self,
                                                          std::optional<Output> TimeLimitedLeaderBoard::*cache,
                                                          RequestSuccess<Output> onSuccess) {
  return WhileAlive(self, [cache, onSuccess](TimeLimitedLeaderBoard& board, const Output& output) {
    board.*cache = output;
    if (onSuccess) {
      onSuccess(output);
    }
  });
}

std::function<std::string()>& TimeLimitedLeaderBoard::AccessTokenSlot() {
  static std::function<std::string()> source;
  return source;
}

void TimeLimitedLeaderBoard::RefreshGeneralUsersLeaderBoard(RequestSuccess<LeaderBoardAPIOutput> onSuccess,
                                                            RequestFail onFail) {
  const std::string eventId = _runningEventId();
  if (eventId.empty()) {
    return;
  }
  Client::FetchLeaderBoardInfo(
      eventId,
      CacheAndPass(_self, &TimeLimitedLeaderBoard::_cachedLeaderBoardApiOutput, std::move(onSuccess)),
      std::move(onFail));
}

void TimeLimitedLeaderBoard::UpdateUserScore(RequestSuccess<std::optional<EventUpdateScoreAPIOutput>> onSuccess,
                                             RequestFail onFail) {
  const std::string eventId = _runningEventId();
  UserData* user = EconomyContext::Current().userData;
  if (eventId.empty() || !user) {
    return;
  }
  const double score = user->EventUserData()->HistoryObtainedCash();
  if (!(score > _cacheEventHighScore)) {
    if (onSuccess) {
      onSuccess(std::nullopt);
    }
    return;
  }
  double number = score;
  int unit = 0;
  FormatUtils::FixNumberLowerThan1000(number, unit);
  Client::UpdateUserScoreInGameEvent(
      eventId, EventScoreNumberText(number), std::to_string(unit),
      WhileAlive(_self,
                 [onSuccess, score](TimeLimitedLeaderBoard& board, const EventUpdateScoreAPIOutput& output) {
                   if (output.is_new_high_score) {
                     board._cacheEventHighScore = score;
                   }
                   if (UserData* player = EconomyContext::Current().userData) {
                     const auto event = player->LastTimeLimitedEventData();
                     if (!event->HasEngagedEvent()) {
                       event->SetHasEngagedEvent(true);
                     }
                   }
                   if (onSuccess) {
                     onSuccess(output);
                   }
                 }),
      std::move(onFail));
}

void TimeLimitedLeaderBoard::RefreshFacebookFriendsLeaderBoard(RequestSuccess<FacebookLeaderBoardAPIOutput> onSuccess,
                                                               RequestFail onFail) {
  const std::string eventId = _runningEventId();
  if (eventId.empty()) {
    return;
  }
  const auto& token = AccessTokenSlot();
  Client::FetchFacebookFriendsLeaderBoardInfo(
      eventId, token ? token() : std::string(),
      CacheAndPass(_self, &TimeLimitedLeaderBoard::_cachedFacebookLeaderBoardAPIOutput, std::move(onSuccess)),
      std::move(onFail));
}

}  // namespace game
