/*
 * Allows new-goal dialogs up to and including the configured season: a limit of 3 admits season 3
 * but not 4.
 */
#include "game/ui/settings/NewGoalViewSetting.h"

#include "game/player/UserData.h"

namespace game {

bool NewGoalViewSetting::CanShowNewGoalDialog(UserData& userData) const {
  return _maxSeasonIndex >= userData.PermanentUserData()->ActiveSeasonIndex();
}

}  // namespace game
