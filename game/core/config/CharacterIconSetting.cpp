/*
 * Looks up character pictures by id and gathers the entries of the special characters into a kept
 * list. That list is built from the ids DataManager supplies, so those must be available before
 * the first call.
 */
#include "game/core/config/CharacterIconSetting.h"

#include "game/core/DataManager.h"

namespace game {

std::shared_ptr<const engine::Sprite> CharacterIconSetting::GetCharacterIconByCharacterId(int characterId) const {
  const CharacterIconConfig* config = GetCharacterIconConfigByCharacterId(characterId);
  return config ? config->CharacterIcon() : nullptr;
}

std::shared_ptr<const engine::Sprite> CharacterIconSetting::GetCharacterHeadByCharacterId(int characterId) const {
  const CharacterIconConfig* config = GetCharacterIconConfigByCharacterId(characterId);
  return config ? config->CharacterHeadSprite() : nullptr;
}

const std::vector<const CharacterIconConfig*>& CharacterIconSetting::SpecialCharacterIconConfigs() const {
  if (_specialCharacterIconConfigs.empty()) {
    for (int id : DataManager::Instance().GetSpecialCharacterIdList()) {
      if (const CharacterIconConfig* config = GetCharacterIconConfigByCharacterId(id)) {
        // Stores the address of the dictionary's entry, not a copy, so the entries must stay in
        // place once this list is built.
        _specialCharacterIconConfigs.push_back(config);
      }
    }
  }
  return _specialCharacterIconConfigs;
}

}  // namespace game
