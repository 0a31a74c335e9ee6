#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/core/config/LumoBoxType.h"
#include "game/core/config/PropType.h"
#include "game/core/config/RewardItemConfig.h"
#include "game/services/ChanceOfGettingInfo.h"
#include "game/services/ChanceOfGettingType.h"
#include "game/services/RewardFilter.h"
#include "game/services/RewardInfo.h"

namespace game {

// From award strings to credited rewards: award id lists name the season's reward entries, each
// award id draws one entry by weight, and the claim credits exactly what was drawn. Stateless;
// main thread only.
class RewardUtils {
 public:
  // None for an empty list; otherwise the items of the ids that yield one, in list order.
  static std::shared_ptr<RewardInfo> GetRewardInfoByAwardIdList(const std::string& awardIdList,
                                                                LumoBoxType boxType);
  static std::optional<RewardItem> GenerateRewardItemByAwardId(int awardId);
  // One award string "type:ids:amount[:cash flag[:fallback]]"; a pool "(id)" always filters.
  static std::optional<RewardItem> GenerateRewardItem(const std::string& awardInfo, RewardFilter filter);
  // Card kinds pick among the unlocked cards with a chance proportional to 1 / level; other kinds
  // pick uniformly. False and id -1 when there is nothing to pick.
  static bool TryFilterVaildRewardId(const std::string& rewardIds, PropType type, int& id);
  static void ClaimReward(const RewardInfo& rewardInfo);
  // The claim action handed to a view: a second run (a double tap) does nothing.
  static std::function<void()> ClaimOnce(std::function<void()> claim);
  static void ClaimReward(const std::shared_ptr<RewardInfo>& rewardInfo);

  // The store box preview; none for an empty list.
  static std::optional<ChanceOfGettingInfo> GetChanceOfGettingInfoByAwardIdList(const std::string& awardIdList);
  static void SumChanceOfGetting(const RewardItemConfig& rewardItemConfig,
                                 std::map<ChanceOfGettingType, double>& chanceOfGettingAmount,
                                 ChanceOfGettingInfo& chanceOfGettingInfo);

  // Characters a reward unlocks are worth this many cards once unlocked.
  static constexpr int UnlockedCharacterCardAmount = 5;
};

}  // namespace game
