/*
 * Carries the store data that changes with the town: the cola card's background, icons and
 * colours, and the special deal pictures for cash and cola. StoreSetting holds one through an
 * asset handle and draws on it for its cola getters, while the coin pictures stay in StoreSetting
 * itself.
 */
#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "game/core/AssetReferenceSprite.h"
#include "game/ui/settings/SettingsColor.h"

namespace game {

// The store's cola card of a town.
struct StoreSkinSetting {
  // Held as AssetReferenceSprite, where StoreSetting uses ResourcesReferenceSprite. The two are
  // distinct types, so a visitor that serves both structs must accept both.
  AssetReferenceSprite _colaBackground;
  AssetReferenceSprite _commonColaIcon;
  AssetReferenceSprite _rareColaIcon;
  AssetReferenceSprite _epicColaIcon;
  SettingsColor _colaTitleColor;
  SettingsColor _colaDetailColor;
  SettingsColor _colaInnerLightColor;
  AssetReferenceSprite _SpecialDealCashSprite;
  AssetReferenceSprite _SpecialDealColaSprite;

  std::shared_ptr<const engine::Sprite> ColaBackground() const { return _colaBackground.asset(); }
  std::shared_ptr<const engine::Sprite> CommonColaIcon() const { return _commonColaIcon.asset(); }
  std::shared_ptr<const engine::Sprite> RareColaIcon() const { return _rareColaIcon.asset(); }
  std::shared_ptr<const engine::Sprite> EpicColaIcon() const { return _epicColaIcon.asset(); }
  engine::Color ColaTitleColor() const { return _colaTitleColor; }
  engine::Color ColaDetailColor() const { return _colaDetailColor; }
  engine::Color ColaInnerLightColor() const { return _colaInnerLightColor; }
  std::shared_ptr<const engine::Sprite> SpecialDealCashSprite() const { return _SpecialDealCashSprite.asset(); }
  std::shared_ptr<const engine::Sprite> SpecialDealColaSprite() const { return _SpecialDealColaSprite.asset(); }

  template <class V>
  void Fields(V& v) {
    // Each key must match the name used in the stored skin data, and a new field needs its own
    // line here to be visited. The references are mutable, so the visitor can write them.
    v("_colaBackground", _colaBackground);
    v("_commonColaIcon", _commonColaIcon);
    v("_rareColaIcon", _rareColaIcon);
    v("_epicColaIcon", _epicColaIcon);
    v("_colaTitleColor", _colaTitleColor);
    v("_colaDetailColor", _colaDetailColor);
    v("_colaInnerLightColor", _colaInnerLightColor);
    v("_SpecialDealCashSprite", _SpecialDealCashSprite);
    v("_SpecialDealColaSprite", _SpecialDealColaSprite);
  }
};

}  // namespace game
