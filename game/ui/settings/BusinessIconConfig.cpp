/*
 * Looks up business icons by id with a cache filled on demand, and picks bonus sprites by bonus
 * type, two from this config and the revenue one from the current award skin.
 */
#include "game/ui/settings/BusinessIconConfig.h"

#include "game/ui/UIConfigService.h"
#include "game/ui/settings/AwardSkinIconSetting.h"

namespace game {

const BusinessIconAsset* BusinessIconConfig::GetBusinessIconAsset(int businessId) const {
  if (const auto it = _businessIconAssetDic.find(businessId); it != _businessIconAssetDic.end()) {
    return &_businessIconSprites[it->second];
  }
  for (std::size_t i = 0; i < _businessIconSprites.size(); ++i) {
    if (_businessIconSprites[i]._businessId == businessId) {
      // Stores the index, not a pointer, so the entry survives a move of the vector's storage, but
      // rows must not be reordered or removed afterwards. Misses are not stored, so an unknown id
      // scans all rows on each call.
      _businessIconAssetDic.emplace(businessId, i);
      return &_businessIconSprites[i];
    }
  }
  return nullptr;
}

std::shared_ptr<const engine::Sprite> BusinessIconConfig::GetBonusIconSpriteByBonusType(BonusType type) const {
  switch (type) {
    case BonusType::TapPowerProfit:
      return _tapPowerIconAsset._bonusIconSprite.asset();
    case BonusType::SpeedProfit:
      return _speedBonusIconAsset._bonusIconSprite.asset();
    case BonusType::RevenueProfit: {
      const auto skin = UIConfigService::Instance().AwardSkinIconSetting();
      return skin ? skin->RevenueBonusIconAsset().BonusIconSprite().asset() : nullptr;
    }
    default:
      return nullptr;
  }
}

}  // namespace game
