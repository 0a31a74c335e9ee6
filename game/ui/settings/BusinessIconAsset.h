/*
 * Ties a business id to its background colour and icon.
 */
#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "game/core/ResourcesReferenceSprite.h"
#include "game/ui/settings/SettingsColor.h"

namespace game {

// The icon of one business.
struct BusinessIconAsset {
  // The lookup key: BusinessIconConfig takes the first row whose id equals the one asked for, so a
  // second row with the same id is not reached by that search.
  int _businessId = 0;
  SettingsColor _bgColor;
  ResourcesReferenceSprite _businessIconSprite;

  engine::Color BgColor() const { return _bgColor; }
  std::shared_ptr<const engine::Sprite> BusinessIconSprite() const { return _businessIconSprite.asset(); }

  template <class V>
  void Fields(V& v) {
    v("_businessId", _businessId);
    v("_bgColor", _bgColor);
    v("_businessIconSprite", _businessIconSprite);
  }
};

}  // namespace game
