#pragma once

#include <string>

#include "game/core/config/SpecialDealTriggerType.h"

namespace game {

// A special deal of one season: what triggers it and what it holds.
struct SpecialDealLocalItemConfig {
  int _specialDealID = 0;
  int _limitedSeason = 0;
  SpecialDealTriggerType _triggerType = SpecialDealTriggerType::TheBusinessCustomerRequirement;
  // "business id#customer count", or a character id.
  std::string _triggerCondition;
  // Award strings joined by ";".
  std::string _limitedReward;

  int SpecialDealID() const { return _specialDealID; }
  int LimitedSeason() const { return _limitedSeason; }
  SpecialDealTriggerType TriggerType() const { return _triggerType; }
  const std::string& TriggerCondition() const { return _triggerCondition; }
  const std::string& LimitedReward() const { return _limitedReward; }

  template <class V>
  void Fields(V& v) {
    v("_specialDealID", _specialDealID);
    v("_limitedSeason", _limitedSeason);
    v("_triggerType", _triggerType);
    v("_triggerCondition", _triggerCondition);
    v("_limitedReward", _limitedReward);
  }
};

}  // namespace game
