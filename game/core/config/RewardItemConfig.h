#pragma once

#include <string>

#include "game/core/IWeightObject.h"

namespace game {

// One alternative of an award id: an award string ("type:ids:amount[:cash flag[:fallback]]") and its weight.
struct RewardItemConfig : IWeightObject {
  int AwardID = 0;
  std::string AwardInfo;
  int weight = 0;

  int GetWeight() const override { return weight; }
  // True exactly when the award is currency 1 (cash): first field "1" and second field "1".
  bool IsCashReward() const;

  template <class V>
  void Fields(V& v) {
    v("AwardID", AwardID);
    v("AwardInfo", AwardInfo);
    v("weight", weight);
  }
};

}  // namespace game
