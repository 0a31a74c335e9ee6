#pragma once

#include "engine/ui/Image.h"
#include "game/ui/rewards/BreakpointRewardBase.h"

namespace game {

// A breakpoint's character cards, flying into the character button.
class BreakpointCharacterCardReward : public BreakpointRewardBase {
 public:
  // Scale of the character's picture in the view.
  static constexpr float CharacterScale = 0.18f;

  engine::Ref<engine::Image> _characterImage;

 protected:
  void OnSetup(const RewardItem& rewardItem) override;
  const LootType* TargetKind() const override;
};

}  // namespace game
