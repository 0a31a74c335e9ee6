#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/core/config/BonusType.h"
#include "game/ui/settings/BusinessIconAsset.h"
#include "game/ui/settings/MainMapBonusIconAsset.h"

namespace game {

// Business icons and bonus icons.
struct BusinessIconConfig {
  using BusinessIconAsset = game::BusinessIconAsset;
  using BonusIconAsset = game::BonusIconAsset;
  using MainMapBonusIconAsset = game::MainMapBonusIconAsset;

  BusinessIconAsset _allIconSprite;
  BusinessIconAsset _battleIconSprite;
  std::vector<BusinessIconAsset> _businessIconSprites;
  MainMapBonusIconAsset _revenueBonusIconAsset;
  MainMapBonusIconAsset _speedBonusIconAsset;
  MainMapBonusIconAsset _tapPowerIconAsset;

  const BusinessIconAsset& GetAllIconAsset() const { return _allIconSprite; }
  const BusinessIconAsset& GetBossFightIconAsset() const { return _battleIconSprite; }
  // The first row of the business, remembered once found; none without one.
  const BusinessIconAsset* GetBusinessIconAsset(int businessId) const;
  // Tap power and speed from this asset, revenue from the town's award skin; none otherwise.
  std::shared_ptr<const engine::Sprite> GetBonusIconSpriteByBonusType(BonusType type) const;

  template <class V>
  void Fields(V& v) {
    v("_allIconSprite", _allIconSprite);
    v("_battleIconSprite", _battleIconSprite);
    v("_businessIconSprites", _businessIconSprites);
    v("_revenueBonusIconAsset", _revenueBonusIconAsset);
    v("_speedBonusIconAsset", _speedBonusIconAsset);
    v("_tapPowerIconAsset", _tapPowerIconAsset);
  }

 private:
  // Business id to the index of its row.
  mutable std::unordered_map<int, std::size_t> _businessIconAssetDic;
};

}  // namespace game
