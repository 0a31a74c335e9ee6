/*
 * Paints one character head for a given id: the disc colour, the head sprite with its size, the
 * raycast switch and the "new" marker. A single call to StepUp does all of it from the character
 * and the UI settings, and calling it again rebinds the head to another id. Each piece is skipped
 * on its own when its widget or setting is absent, so a partly wired head still shows the rest.
 */
#include "game/screens/store/SmallCharacterHead.h"

#include "engine/ui/RectTransform.h"
#include "game/core/config/CharacterIconSetting.h"
#include "game/economy/Character.h"
#include "game/economy/CharacterService.h"
#include "game/services/ServiceContext.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/settings/CharacterViewConfig.h"
#include "game/ui/settings/SkinColorSetting.h"

namespace game {

// An id without a character leaves the disc colour as it was and hides the marker.
void SmallCharacterHead::StepUp(int characterId, float sizeX, float sizeY, float iconScale, bool raycast) {
  _characterId = characterId;
  Character* character = CharacterService::Instance().FindCharacterById(characterId);
  const bool unlocked = character && character->IsUnlocked();
  if (character && _background) {
    const auto view = UIConfigService::Instance().CharacterViewSetting();
    const auto skin = UIConfigService::Instance().SkinColorSetting();
    // A locked character in the event town falls through to the rarity table and gets the colour
    // of ItemRarity::None, as it does elsewhere.
    if (ServiceContext::InEventTown() && unlocked && skin) {
      _background->color = skin->GetColorByKey(EventUnlockedColorKey);
    } else if (view) {
      _background->color = view->GetCharacterInnerLightColorByRarity(unlocked ? character->GetItemRarity() : ItemRarity::None);
    }
  }
  const auto icons = UIConfigService::Instance().CharacterIconSetting();
  if (const auto head = icons ? icons->GetCharacterHeadByCharacterId(characterId) : nullptr; head && _icon) {
    _icon->sprite = head;
    // Must precede the scaling below, which multiplies the current size: a 100x120 sprite at
    // iconScale 0.5 becomes 50x60, and a repeated call starts from the sprite's size again instead
    // of shrinking further.
    _icon->SetNativeSize();
    engine::RectTransform::Of(sceneObject())->sizeDelta = {sizeX, sizeY};
    engine::Ref<engine::RectTransform> icon = engine::RectTransform::Of(_icon->sceneObject());
    icon->sizeDelta = icon->sizeDelta * iconScale;
  }
  if (_background) {
    _background->raycastTarget = raycast;
  }
  if (_newMarker) {
    _newMarker->SetActive(character && !unlocked);
  }
}

}  // namespace game
