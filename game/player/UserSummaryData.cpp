/*
 * Takes cola, season and goal count from the permanent town even while the event town is in play.
 */
#include "game/player/UserSummaryData.h"

#include "game/player/UserData.h"

namespace game {

UserSummaryData UserSummaryData::Of(UserData& data) {
  const auto main = data.PermanentUserData();
  return UserSummaryData{data.Coins(), main->Cola(), data.LastStoreTimestamp(), main->ActiveSeasonIndex(),
                         main->ReachedGoalCount()};
}

}  // namespace game
