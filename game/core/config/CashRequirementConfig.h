#pragma once

#include <vector>

#include "game/core/config/CashRequirementInfo.h"

namespace game {

// The event town's cash thresholds, in ascending order of cash.
struct CashRequirementConfig {
  std::vector<CashRequirementInfo> _cashRequirementInfos;

  const std::vector<CashRequirementInfo>& CashRequirementInfos() const { return _cashRequirementInfos; }

  template <class V>
  void Fields(V& v) {
    v("_cashRequirementInfos", _cashRequirementInfos);
  }
};

}  // namespace game
