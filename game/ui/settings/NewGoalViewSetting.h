#pragma once

namespace game {

class UserData;

// How long new-goal dialogs are shown.
struct NewGoalViewSetting {
  // The last season index of the main town that shows them.
  int _maxSeasonIndex = 0;

  // By the main town's season, whichever town is in play.
  bool CanShowNewGoalDialog(UserData& userData) const;

  template <class V>
  void Fields(V& v) {
    v("_maxSeasonIndex", _maxSeasonIndex);
  }
};

}  // namespace game
