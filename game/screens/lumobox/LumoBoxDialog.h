#pragma once

#include <functional>
#include <memory>

#include "game/services/RewardInfo.h"
#include "game/ui/DialogBase.h"

namespace game {

// The box-opening dialog: shows a drawn reward and runs its claim action at the first opening.
class LumoBoxDialog : public DialogBase {
 public:
  void Setup(std::shared_ptr<RewardInfo> info, std::function<void()> claim) {
    _rewardInfo = std::move(info);
    _claim = std::move(claim);
  }
  const std::shared_ptr<RewardInfo>& Reward() const { return _rewardInfo; }
  const std::function<void()>& ClaimAction() const { return _claim; }

 private:
  std::shared_ptr<RewardInfo> _rewardInfo;
  std::function<void()> _claim;
};

}  // namespace game
