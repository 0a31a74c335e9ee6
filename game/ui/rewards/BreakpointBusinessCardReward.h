#pragma once

#include "engine/ui/Image.h"
#include "game/ui/rewards/BreakpointRewardBase.h"

namespace game {

// A breakpoint's business cards, flying into the business button.
class BreakpointBusinessCardReward : public BreakpointRewardBase {
 public:
  engine::Ref<engine::Image> _businessIconImage;

 protected:
  void OnSetup(const RewardItem& rewardItem) override;
  const LootType* TargetKind() const override;
};

}  // namespace game
