#pragma once

#include "game/player/UserSummaryData.h"
#include "game/ui/ScreenFlow.h"

namespace game {

// The progress here and on the server differ: the save selection dialog lets the player pick one.
class SaveConflictFlow : public ScreenFlow {
 public:
  void OnUserDataConflict(const UserSummaryData& local, const UserSummaryData& remote);
};

}  // namespace game
