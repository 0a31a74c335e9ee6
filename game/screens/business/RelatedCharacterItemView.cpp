/*
 * Fills one row for a character and a single bonus type: name, bonus text, bonus icon and head.
 * The type passed to Setup picks both the text and the icon, and a missing sprite hides the icon
 * but leaves the head as it was.
 */
#include "game/screens/business/RelatedCharacterItemView.h"

#include "game/core/config/CharacterIconSetting.h"
#include "game/economy/Character.h"
#include "game/screens/character/GalleryText.h"
#include "game/ui/DialogUtils.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/settings/BusinessIconConfig.h"

namespace game {

void RelatedCharacterItemView::Setup(Character& character, BonusType type) {
  _character = &character;
  _type = type;
  if (_nameText) _nameText->text = UpperCase(character.CharacterConfig().DisplayName());
  // Asked only when there is a next level; an empty perk selects the plain text below.
  const std::optional<UpgradePerk> next = character.HasNextLevel() ? character.NextLevelProfit() : std::nullopt;
  if (_bonusDetailText) {
    // The next level's gain appears only if its perk is of this row's type; otherwise the row
    // shows the current bonus alone.
    _bonusDetailText->text = next && next->UpgradeBonusType() == type
                                 ? DialogUtils::GetUpgradeStrWithoutType(character.CurrentBonuses(), *next, NextBonusColor)
                                 : DialogUtils::GetUpgradeStrOfType(character.CurrentBonuses(), type);
  }
  const auto icons = UIConfigService::Instance().BusinessIconConfig();
  const auto sprite = icons ? icons->GetBonusIconSpriteByBonusType(type) : nullptr;
  if (_bonusTypeImage) {
    _bonusTypeImage->sceneObject().SetActive(sprite != nullptr);
    if (sprite) {
      _bonusTypeImage->sprite = sprite;
      _bonusTypeImage->SetNativeSize();
      // The height check prevents a division by zero. A 120 by 60 sprite gives a ratio of 2.
      if (_bonusTypeFitter && sprite->rect.height > 0) _bonusTypeFitter->aspectRatio = sprite->rect.width / sprite->rect.height;
    }
  }
  if (const auto heads = UIConfigService::Instance().CharacterIconSetting(); heads && _characterHead) {
    if (auto head = heads->GetCharacterHeadByCharacterId(character.CharacterConfig().Id())) _characterHead->sprite = head;
  }
}

}  // namespace game
