#pragma once

#include <string>

#include "game/core/config/UpgradePerk.h"

namespace game {

// One milestone of a business: reached at a customer count, grants a perk and a reward.
struct Breakpoint {
  std::string _id = NewGuidText();
  UpgradePerk upgrade;
  // Award id list paid when the milestone is reached.
  std::string rewardIds;
  int level = 0;

  const std::string& id() const { return _id; }
  const UpgradePerk& Upgrade() const { return upgrade; }
  const std::string& RewardIds() const { return rewardIds; }

  // 32 lowercase hexadecimal digits in the 8-4-4-4-12 form.
  static std::string NewGuidText();

  template <class V>
  void Fields(V& v) {
    v("_id", _id);
    v("upgrade", upgrade);
    v("rewardIds", rewardIds);
    v("level", level);
  }
};

}  // namespace game
