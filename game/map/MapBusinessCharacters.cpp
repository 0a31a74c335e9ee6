/*
 * Shows a picture, an empty mark or nothing at each of a site's two places. RefreshCharacter reads
 * both ids from the business config and lets RefreshPlace switch the objects; the characters it
 * returns are kept, and GetCharacterTransform later searches them by id. Until a refresh has run
 * with a business set, that search finds nothing.
 */
#include "game/map/MapBusinessCharacters.h"

#include "game/economy/Business.h"
#include "game/economy/Character.h"
#include "game/economy/CharacterService.h"
#include "game/ui/DialogUtils.h"
#include "game/core/config/CharacterIconSetting.h"
#include "game/ui/UIConfigService.h"

namespace game {
namespace {

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
  if (object) {
    object->SetActive(shown);
  }
}

}  // namespace

void MapBusinessCharacters::RefreshCharacter() {
  if (!_business) {
    return;
  }
  const BusinessConfig& config = _business->BusinessConfig();
  _character1 = RefreshPlace(config.CommonCharacterId(), _character1Image, _character1Empty, _character1Shadow);
  _character2 = RefreshPlace(config.RareCharacterId(), _character2Image, _character2Empty, _character2Shadow);
}

Character* MapBusinessCharacters::RefreshPlace(int characterId, const engine::Ref<engine::Image>& image,
                                               const engine::Ref<engine::SceneObject>& empty,
                                               const engine::Ref<engine::SceneObject>& shadow) {
  // An unset image gives a null object, which Show ignores, so a place may lack any of its parts.
  const engine::Ref<engine::SceneObject> imageObject = image ? engine::Ref<engine::SceneObject>(&image->sceneObject()) : nullptr;
  Character* character = characterId == 0 ? nullptr : CharacterService::Instance().FindCharacterById(characterId);
  if (!character) {
    Show(imageObject, false);
    Show(empty, false);
    Show(shadow, false);
    return nullptr;
  }
  if (!character->IsUnlocked()) {
    Show(imageObject, false);
    Show(empty, true);
    Show(shadow, true);
    // A locked character is still returned, so GetCharacterTransform finds its place although the
    // image is hidden.
    return character;
  }
  const auto icons = UIConfigService::Instance().CharacterIconSetting();
  // An unlocked character without an icon falls back to the empty mark, but without the shadow
  // that a locked one gets.
  const bool hasIcon = icons && icons->GetCharacterIconByCharacterId(characterId) != nullptr;
  Show(empty, !hasIcon);
  Show(shadow, hasIcon);
  Show(imageObject, hasIcon);
  if (hasIcon && image) {
    DialogUtils::LoadCharacterImage(*image, characterId, CharacterScale);
  }
  return character;
}

engine::Ref<engine::Transform> MapBusinessCharacters::GetCharacterTransform(int characterId) const {
  const auto shows = [characterId](const Character* character) {
    return character && character->CharacterConfig().Id() == characterId;
  };
  if (shows(_character1) && _character1Image) {
    return engine::Transform::Of(_character1Image->sceneObject());
  }
  if (shows(_character2) && _character2Image) {
    return engine::Transform::Of(_character2Image->sceneObject());
  }
  return {};
}

}  // namespace game
