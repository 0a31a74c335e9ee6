#pragma once

#include "engine/ui/Image.h"
#include "game/ui/rewards/BreakpointRewardBase.h"

namespace game {

// A breakpoint's cola, flying into the cola bar.
class BreakPointColaReward : public BreakpointRewardBase {
 public:
  engine::Ref<engine::Image> _colaIconImage;

 protected:
  void OnSetup(const RewardItem& rewardItem) override;
  const LootType* TargetKind() const override;
};

}  // namespace game
