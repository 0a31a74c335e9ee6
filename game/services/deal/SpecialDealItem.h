#pragma once

#include <memory>
#include <string>

#include "game/core/config/SpecialDealLocalItemConfig.h"
#include "game/online/backend/MapItemBonusConfig.h"
#include "game/player/SpecialDealData.h"
#include "game/services/RewardInfo.h"

namespace game {

// The special deal on offer: its saved record (the town's own record object), its price and
// product from the remote configuration, and the reward of its award list.
class SpecialDealItem {
 public:
  SpecialDealItem(std::shared_ptr<game::SpecialDealData> record, const SpecialDealRemoteItemConfig& remote,
                  const SpecialDealLocalItemConfig& local);

  const std::shared_ptr<game::RewardInfo>& RewardInfo() const { return _rewardInfo; }
  const std::shared_ptr<game::SpecialDealData>& SpecialDealData() const { return _specialDealData; }
  double OldPrice() const { return _remote.old_price; }
  double NewPrice() const { return _remote.new_price; }
  const std::string& ProductId() const { return _remote.product_id; }
  // Bought and its reward not yet claimed.
  bool IsPaidAndUnclaimed() const { return _specialDealData->HasPurchased() && !_specialDealData->HasClaimed(); }

 private:
  std::shared_ptr<game::SpecialDealData> _specialDealData;
  SpecialDealRemoteItemConfig _remote;
  std::shared_ptr<game::RewardInfo> _rewardInfo;
};

}  // namespace game
