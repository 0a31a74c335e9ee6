/*
 * Tells cash awards from others by comparing the first two fields of the award text, without
 * copying it.
 */
#include "game/core/config/RewardItemConfig.h"

#include <string_view>

namespace game {

bool RewardItemConfig::IsCashReward() const {
  const std::string_view info = AwardInfo;
  const auto first = info.find(':');
  if (first == std::string_view::npos) {
    return false;
  }
  const auto second = info.find(':', first + 1);
  // For "1:1:500" the colons are at 1 and 3, and both fields read "1". In "1:10:5" the second
  // field is "10", so the result is false. Without a second colon the length is huge and substr
  // stops at the end, so "1:1" counts as cash.
  return info.substr(0, first) == "1" && info.substr(first + 1, second - first - 1) == "1";
}

}  // namespace game
