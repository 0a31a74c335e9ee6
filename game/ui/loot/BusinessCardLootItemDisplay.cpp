/*
 * Fills the card from a business id and a count; data of another loot kind leaves it untouched.
 */
#include "game/ui/loot/BusinessCardLootItemDisplay.h"

#include <string>

#include "game/ui/UIConfigService.h"
#include "game/ui/settings/BusinessIconConfig.h"

namespace game {

void BusinessCardLootItemDisplay::RefreshItemDisplay(const LootAmountOrData& amountOrData) {
  if (const auto* cards = std::get_if<BusinessCardAmountOrData>(&amountOrData)) {
    RefreshItemDisplay(cards->_businessId, cards->_amount);
  }
}

void BusinessCardLootItemDisplay::RefreshItemDisplay(int businessId, int num) {
  auto config = UIConfigService::Instance().BusinessIconConfig();
  // Without settings or an icon for this id, the earlier picture and colour stay, but the count is
  // still written.
  if (const BusinessIconAsset* icon = config ? config->GetBusinessIconAsset(businessId) : nullptr) {
    if (_spriteBg) {
      _spriteBg->color = icon->BgColor();
    }
    if (_spriteImage) {
      _spriteImage->sprite = icon->BusinessIconSprite();
      // Comes after the sprite is assigned, because the size is taken from it.
      _spriteImage->SetNativeSize();
    }
  }
  if (_numText) {
    _numText->text = std::to_string(num);
  }
}

}  // namespace game
