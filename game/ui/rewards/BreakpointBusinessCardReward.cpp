/*
 * Shows the icon of the business that the reward's id names, and sends the view to the landing
 * target of the business card kind. The base class calls both overrides during Setup, the picture
 * first.
 */
#include "game/ui/rewards/BreakpointBusinessCardReward.h"

#include "game/ui/UIConfigService.h"
#include "game/ui/loot/LootType.h"
#include "game/ui/settings/BusinessIconConfig.h"

namespace game {

void BreakpointBusinessCardReward::OnSetup(const RewardItem& rewardItem) {
  auto config = UIConfigService::Instance().BusinessIconConfig();
  const BusinessIconAsset* icon = config ? config->GetBusinessIconAsset(rewardItem.RewardId) : nullptr;
  // A business without an icon keeps the view's previous picture.
  if (_businessIconImage && icon != nullptr) {
    // The asset can exist while its sprite does not; the previous picture then stays too.
    if (auto sprite = icon->BusinessIconSprite()) {
      _businessIconImage->sprite = sprite;
      _businessIconImage->SetNativeSize();
    }
  }
}

const LootType* BreakpointBusinessCardReward::TargetKind() const { return LootType::BusinessCard(); }

}  // namespace game
