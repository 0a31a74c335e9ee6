/*
 * Shows the skin's cola icon whatever the reward item holds, and names the cola kind, from which
 * the base class finds the landing target. Without a skin or sprite the picture stays unchanged.
 */
#include "game/ui/rewards/BreakPointColaReward.h"

#include "game/ui/UIConfigService.h"
#include "game/ui/loot/LootType.h"
#include "game/ui/settings/SkinSpriteSetting.h"

namespace game {

void BreakPointColaReward::OnSetup(const RewardItem&) {
  auto skin = UIConfigService::Instance().SkinSpriteSetting();
  auto sprite = skin ? skin->GetSpriteByKey("icon_cola") : nullptr;
  if (_colaIconImage && sprite) {
    _colaIconImage->sprite = sprite;
    _colaIconImage->SetNativeSize();
  }
}

const LootType* BreakPointColaReward::TargetKind() const { return LootType::Cola(); }

}  // namespace game
