/*
 * Picks card backgrounds and colours for a rarity, all through one helper that falls back to the
 * common variant.
 */
#include "game/ui/settings/CharacterViewConfig.h"

namespace game {
namespace {

// Returns a reference to one of its arguments, so pass objects that outlive the use; the callers
// here pass members.
template <class T>
const T& ByRarity(ItemRarity rarity, const T& common, const T& rare, const T& epic) {
  return rarity == ItemRarity::Epic ? epic : rarity == ItemRarity::Rare ? rare : common;
}

}  // namespace

std::shared_ptr<const engine::Sprite> CharacterViewConfig::GetCharacterItemBGByRarity(ItemRarity rarity) const {
  return ByRarity(rarity, _commonCharacterItemBG, _rareCharacterItemBG, _epicCharacterItemBG).asset();
}

std::shared_ptr<const engine::Sprite> CharacterViewConfig::GetCharactergradeBGByRarity(ItemRarity rarity) const {
  return ByRarity(rarity, _commonCharactergradeBG, _rareCharactergradeBG, _epicCharactergradeBG).asset();
}

engine::Color CharacterViewConfig::GetCharacterTextColorByRarity(ItemRarity rarity) const {
  return ByRarity(rarity, _commonCharacterTextColor, _rareCharacterTextColor, _epicCharacterTextColor);
}

engine::Color CharacterViewConfig::GetCharacterInnerLightColorByRarity(ItemRarity rarity) const {
  // Needed because ByRarity would give None and Legendary the common colour. With this check a
  // Legendary card gets a white inner light, although its backgrounds are the common ones.
  if (rarity != ItemRarity::Common && rarity != ItemRarity::Rare && rarity != ItemRarity::Epic) {
    return engine::Color::white();
  }
  return ByRarity(rarity, _commonInnerLightColor, _rareInnerLightColor, _epicInnerLightColor);
}

}  // namespace game
