/*
 * Builds the deal's reward once, from an award list split at ';', so the reward shown and the one
 * claimed are the same object. A piece that yields no item is logged and skipped.
 */
#include "game/services/deal/SpecialDealItem.h"

#include "engine/core/Log.h"
#include "game/services/AwardText.h"
#include "game/services/RewardUtils.h"

namespace game {

SpecialDealItem::SpecialDealItem(std::shared_ptr<game::SpecialDealData> record, const SpecialDealRemoteItemConfig& remote,
                                 const SpecialDealLocalItemConfig& local)
    : _specialDealData(std::move(record)), _remote(remote), _rewardInfo(std::make_shared<game::RewardInfo>()) {
  for (const std::string_view piece : AwardText::Split(local.LimitedReward(), ';')) {
    if (std::optional<RewardItem> item = RewardUtils::GenerateRewardItem(std::string(piece), RewardFilter::NoFilter)) {
      _rewardInfo->RewardItems.push_back(*item);
    } else {
      engine::Log::Warning("empty reward item with single rewardId " + std::string(piece));
    }
  }
  _rewardInfo->LumoBoxType = LumoBoxType::SpecialDeal;
}

}  // namespace game
