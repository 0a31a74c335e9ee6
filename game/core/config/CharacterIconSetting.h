#pragma once

#include <memory>
#include <vector>

#include "game/core/config/CharacterIconConfigSerializableDictionary.h"

namespace game {

// The character pictures of a town, by character id.
struct CharacterIconSetting {
  CharacterIconConfigSerializableDictionary _characterIconConfigSerializableDictionary;

  const CharacterIconConfig* GetCharacterIconConfigByCharacterId(int characterId) const {
    return _characterIconConfigSerializableDictionary.Find(characterId);
  }
  // The entry's sprite, or none without an entry.
  std::shared_ptr<const engine::Sprite> GetCharacterIconByCharacterId(int characterId) const;
  std::shared_ptr<const engine::Sprite> GetCharacterHeadByCharacterId(int characterId) const;
  // The entries of the special characters, in the order of their id list; ids without an entry
  // are skipped. Built on first use and kept; an empty list is built again at the next call.
  const std::vector<const CharacterIconConfig*>& SpecialCharacterIconConfigs() const;

  template <class V>
  void Fields(V& v) {
    v("_characterIconConfigSerializableDictionary", _characterIconConfigSerializableDictionary);
  }

 private:
  mutable std::vector<const CharacterIconConfig*> _specialCharacterIconConfigs;
};

}  // namespace game
