/*
 * Holds a character card's two backgrounds, text colour and inner light, each in a common, rare
 * and epic variant, plus one inner light for locked cards. The getters take a rarity and return
 * the sprite or colour of the matching variant, so callers need no rarity branches.
 * GoalAwardIconConfig uses the item background and the inner light for character reward cards.
 */
#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "game/core/AssetReferenceSprite.h"
#include "game/core/config/ItemRarity.h"
#include "game/ui/settings/SettingsColor.h"

namespace game {

// Character card looks by rarity, per town.
struct CharacterViewConfig {
  AssetReferenceSprite _commonCharacterItemBG;
  AssetReferenceSprite _rareCharacterItemBG;
  AssetReferenceSprite _epicCharacterItemBG;
  AssetReferenceSprite _commonCharactergradeBG;
  AssetReferenceSprite _rareCharactergradeBG;
  AssetReferenceSprite _epicCharactergradeBG;
  SettingsColor _commonCharacterTextColor;
  SettingsColor _rareCharacterTextColor;
  SettingsColor _epicCharacterTextColor;
  SettingsColor _commonInnerLightColor;
  SettingsColor _rareInnerLightColor;
  SettingsColor _epicInnerLightColor;
  // The one field here with a starting value written out, a slightly blue grey; it holds until a
  // visitor or other code overwrites it.
  SettingsColor _lockedInnerLightColor{0.55f, 0.55f, 0.6f, 1.0f};

  // Epic and Rare have their own; every other rarity takes the common one.
  std::shared_ptr<const engine::Sprite> GetCharacterItemBGByRarity(ItemRarity rarity) const;
  // Same fallback as the item background: a Legendary character gets the common sprite.
  std::shared_ptr<const engine::Sprite> GetCharactergradeBGByRarity(ItemRarity rarity) const;
  engine::Color GetCharacterTextColorByRarity(ItemRarity rarity) const;
  // White for a rarity other than Common, Rare and Epic.
  engine::Color GetCharacterInnerLightColorByRarity(ItemRarity rarity) const;
  // Takes no rarity, as locked cards share one light.
  engine::Color LockedInnerLightColor() const { return _lockedInnerLightColor; }

  // A new variant needs its own line here, under a key equal to the member's name, to reach a
  // visitor.
  template <class V>
  void Fields(V& v) {
    v("_commonCharacterItemBG", _commonCharacterItemBG);
    v("_rareCharacterItemBG", _rareCharacterItemBG);
    v("_epicCharacterItemBG", _epicCharacterItemBG);
    v("_commonCharactergradeBG", _commonCharactergradeBG);
    v("_rareCharactergradeBG", _rareCharactergradeBG);
    v("_epicCharactergradeBG", _epicCharactergradeBG);
    v("_commonCharacterTextColor", _commonCharacterTextColor);
    v("_rareCharacterTextColor", _rareCharacterTextColor);
    v("_epicCharacterTextColor", _epicCharacterTextColor);
    v("_commonInnerLightColor", _commonInnerLightColor);
    v("_rareInnerLightColor", _rareInnerLightColor);
    v("_epicInnerLightColor", _epicInnerLightColor);
    v("_lockedInnerLightColor", _lockedInnerLightColor);
  }
};

}  // namespace game
