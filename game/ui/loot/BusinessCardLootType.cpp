/*
 * Turns a card amount into a single icon, however many cards it stands for: five cards give one
 * sprite carrying the amount 5.
 */
#include "game/ui/loot/BusinessCardLootType.h"

#include "game/ui/UIConfigService.h"
#include "game/ui/settings/BusinessIconConfig.h"

namespace game {

std::vector<LootSprite> BusinessCardLootType::GetSprites(const LootAmountOrData& amountOrData, double) const {
  const auto* cards = std::get_if<BusinessCardAmountOrData>(&amountOrData);
  if (cards == nullptr) {
    return {};
  }
  // Stays null when no icon is found; the sprite entry is still returned.
  std::shared_ptr<const engine::Sprite> icon;
  if (auto config = UIConfigService::Instance().BusinessIconConfig()) {
    if (const BusinessIconAsset* asset = config->GetBusinessIconAsset(cards->_businessId)) {
      icon = asset->BusinessIconSprite();
    }
  }
  return {LootSprite{icon, this, *cards}};
}

}  // namespace game
