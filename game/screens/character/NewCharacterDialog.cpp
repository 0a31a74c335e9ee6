/*
 * Fills the unlock dialog from the character's config, rarity and current bonuses, then wires both
 * buttons to the same close. Every widget is optional and is skipped when it is not set. Setup
 * stores the opener's action, and OnClosed hands it back once.
 */
#include "game/screens/character/NewCharacterDialog.h"

#include "game/core/config/CharacterIconBgSetting.h"
#include "game/economy/Character.h"
#include "game/screens/character/GalleryBlocks.h"
#include "game/screens/character/GalleryText.h"
#include "game/ui/DialogUtils.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/settings/CharacterViewConfig.h"

namespace game {

void NewCharacterDialog::Setup(Character& character, std::function<void()> onClose) {
  _character = &character;
  _onClose = std::move(onClose);
  const CharacterConfig& config = character.CharacterConfig();
  const ItemRarity rarity = character.GetItemRarity();
  if (_businessIcon) _businessIcon->Setup(config.InfluenceBusinessId(), config.InfluenceType(), rarity);
  if (_nameText) _nameText->text = UpperCase(config.DisplayName());
  // The first bonus decides which perk is described, so an empty list must be ruled out before
  // front(); the text then stays as it was.
  if (_effectText && !character.CurrentBonuses().empty()) {
    _effectText->text = DialogUtils::GetBonusPerkStr(character.CurrentBonuses(), character.CurrentBonuses().front().UpgradeBonusType());
  }
  if (_rarityText) {
    _rarityText->text = ItemRarityName(rarity);
    if (const auto view = UIConfigService::Instance().CharacterViewSetting()) _rarityText->color = view->GetCharacterTextColorByRarity(rarity);
  }
  if (const auto backgrounds = UIConfigService::Instance().CharacterIconBgSetting(); backgrounds && _displayBackground) {
    if (auto sprite = backgrounds->GetCharacterIconBgByCharacterId(config.Id())) _displayBackground->sprite = sprite;
  }
  if (_characterImage) DialogUtils::LoadCharacterImage(*_characterImage, config.Id(), ImageScale);
  for (UIButtonPro* button : {_closeBtn.Get(), _confirmBtn.Get()}) {
    GalleryBlocks::OnClick(button, [this] { Close(); });
  }
}

void NewCharacterDialog::OnClosed(DialogBase& dialog) {
  DialogBase::OnClosed(dialog);
  // Taken out of the member before the call, so a second close finds nothing to run, and the
  // action stays valid even if it sets up or destroys this dialog.
  const std::function<void()> closed = std::move(_onClose);
  _onClose = nullptr;
  if (closed) closed();
}

}  // namespace game
