/*
 * Finds a character's icon background with two fallbacks: a missing entry gives the default
 * reference, and a reference without a sprite gives the default sprite. The result is null only
 * when the default has no sprite either.
 */
#include "game/core/config/CharacterIconBgSetting.h"

namespace game {

const ResourcesReferenceSprite& CharacterIconBgSetting::GetCharacterIconConfigByCharacterId(int characterId) const {
  const ResourcesReferenceSprite* own = _characterIconBgConfigSerializableDictionary.Find(characterId);
  return own ? *own : _defaultCharacterIconBgSpriteAsset;
}

std::shared_ptr<const engine::Sprite> CharacterIconBgSetting::GetCharacterIconBgByCharacterId(int characterId) const {
  if (auto sprite = GetCharacterIconConfigByCharacterId(characterId).asset()) {
    return sprite;
  }
  return _defaultCharacterIconBgSpriteAsset.asset();
}

}  // namespace game
