/*
 * Fills one picture slot from the icon settings. The id form looks the character up and hands over
 * to the pointer form, which either hides the slot or sets sprite, size, foot offset and colour,
 * fetching image and rect on first need.
 */
#include "game/map/CharacterContainer.h"

#include "game/core/RectTransformExtensions.h"
#include "game/economy/Character.h"
#include "game/economy/CharacterService.h"
#include "game/core/config/CharacterIconSetting.h"
#include "game/ui/UIConfigService.h"

namespace game {

engine::Ref<engine::Image> CharacterContainer::Picture() {
  if (!_characterImage) {
    _characterImage = sceneObject().GetComponent<engine::Image>();
  }
  if (!_characterRect && _characterImage) {
    _characterRect = engine::RectTransform::Of(_characterImage->sceneObject());
  }
  return _characterImage;
}

void CharacterContainer::SetCharacterIcon(int characterId, bool isLockSketch) {
  // Kept even when the lookup finds nothing, so CharacterId() then gives the requested id although
  // the slot is hidden.
  _characterId = characterId;
  SetCharacterIcon(CharacterService::Instance().FindCharacterById(characterId), isLockSketch);
}

void CharacterContainer::SetCharacterIcon(Character* character, bool isLockSketch) {
  const auto icons = UIConfigService::Instance().CharacterIconSetting();
  const CharacterIconConfig* entry =
      character && icons ? icons->GetCharacterIconConfigByCharacterId(character->CharacterConfig().Id()) : nullptr;
  if (!entry) {
    sceneObject().SetActive(false);
    return;
  }
  _characterId = character->CharacterConfig().Id();
  if (const engine::Ref<engine::Image> image = Picture()) {
    image->sprite = entry->CharacterIcon();
    // Back to the sprite's own size first, so repeated calls do not scale an already scaled
    // picture.
    image->SetNativeSize();
    if (_characterRect) {
      RectTransformExtensions::ScaleSize(*_characterRect, _scaleSize);
      if (_applyFootOffset) {
        // The offset follows the picture's scale: 10 at a scale of 0.5 moves it by 5.
        _characterRect->anchoredPosition.x = entry->FootXOffset() * _scaleSize;
      }
    }
    image->color = isLockSketch && !character->IsUnlocked() ? engine::Color::black() : engine::Color::white();
  }
  sceneObject().SetActive(true);
}

}  // namespace game
