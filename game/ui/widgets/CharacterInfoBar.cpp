#include "game/ui/widgets/CharacterInfoBar.h"

#include "game/economy/Character.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/settings/CharacterViewConfig.h"

namespace game {
namespace {

const char* RarityName(ItemRarity rarity) {
  switch (rarity) {
    case ItemRarity::Common: return "Common";
    case ItemRarity::Rare: return "Rare";
    case ItemRarity::Epic: return "Epic";
    case ItemRarity::Legendary: return "Legendary";
    default: return "None";
  }
}

}  // namespace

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
    _rarityText->text = RarityName(_characterRarity);
  }
  if (_rarityBackground && view) {
    _rarityBackground->sprite = view->GetCharactergradeBGByRarity(_characterRarity);
  }
  if (_businessIcon) {
    _businessIcon->Setup(influenceBusinessId, influenceType, _characterRarity);
  }
}

}  // namespace game
