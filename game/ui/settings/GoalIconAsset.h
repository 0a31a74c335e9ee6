/*
 * Plain data row that ties a goal type and a business id to a background colour and a flag,
 * visited by key through Fields.
 */
#pragma once

#include "game/core/config/GoalType.h"
#include "game/ui/settings/SettingsColor.h"

namespace game {

// The icon row of a goal.
struct GoalIconAsset {
  GoalType _goalType = GoalType::None;
  int _businessId = 0;
  SettingsColor _bgColor;
  bool _isLibBusiness = false;

  template <class V>
  void Fields(V& v) {
    v("_goalType", _goalType);
    v("_businessId", _businessId);
    v("_bgColor", _bgColor);
    v("_isLibBusiness", _isLibBusiness);
  }
};

}  // namespace game
