/*
 * Loads the picture of the character that the reward's id names, at a reduced scale, and names the
 * character card kind as the one whose target receives the view.
 */
#include "game/ui/rewards/BreakpointCharacterCardReward.h"

#include "game/ui/DialogUtils.h"
#include "game/ui/loot/LootType.h"

namespace game {

void BreakpointCharacterCardReward::OnSetup(const RewardItem& rewardItem) {
  if (_characterImage) {
    DialogUtils::LoadCharacterImage(*_characterImage, rewardItem.RewardId, CharacterScale);
  }
}

const LootType* BreakpointCharacterCardReward::TargetKind() const { return LootType::CharacterCard(); }

}  // namespace game
