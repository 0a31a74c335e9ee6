/*
 * Copies what it needs from the character in Setup and then draws each part that is present.
 * Without the view setting, the rarity name is still written but keeps its old colour, and the
 * grade background stays unchanged.
 */
#include "game/ui/widgets/CharacterInfoBar.h"

#include "game/economy/Character.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/settings/CharacterViewConfig.h"

namespace game {

void CharacterInfoBar::Setup(Character& character) {
  _character = &character;
  _characterRarity = character.GetItemRarity();
  influenceBusinessId = character.CharacterConfig().InfluenceBusinessId();
  influenceType = character.CharacterConfig().InfluenceType();
  Draw();
}

void CharacterInfoBar::Draw() {
  auto view = UIConfigService::Instance().CharacterViewSetting();
  if (_rarityText) {
    if (view) {
      _rarityText->color = view->GetCharacterTextColorByRarity(_characterRarity);
    }
    _rarityText->text = ItemRarityName(_characterRarity);
  }
  if (_rarityBackground && view) {
    _rarityBackground->sprite = view->GetCharactergradeBGByRarity(_characterRarity);
  }
  // Drawn without the view setting, as BusinessIcon fetches its own config and colours.
  if (_businessIcon) {
    _businessIcon->Setup(influenceBusinessId, influenceType, _characterRarity);
  }
}

}  // namespace game
