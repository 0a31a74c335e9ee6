#pragma once

#include <memory>

#include "game/core/config/CharacterIconBgConfigSerializableDictionary.h"

namespace game {

// Backgrounds of the character icons, with a default for characters without their own.
struct CharacterIconBgSetting {
  ResourcesReferenceSprite _defaultCharacterIconBgSpriteAsset;
  CharacterIconBgConfigSerializableDictionary _characterIconBgConfigSerializableDictionary;

  // The character's background reference, else the default one.
  const ResourcesReferenceSprite& GetCharacterIconConfigByCharacterId(int characterId) const;
  // The sprite of that reference; the default sprite when it gives none.
  std::shared_ptr<const engine::Sprite> GetCharacterIconBgByCharacterId(int characterId) const;

  template <class V>
  void Fields(V& v) {
    v("_defaultCharacterIconBgSpriteAsset", _defaultCharacterIconBgSpriteAsset);
    v("_characterIconBgConfigSerializableDictionary", _characterIconBgConfigSerializableDictionary);
  }
};

}  // namespace game
