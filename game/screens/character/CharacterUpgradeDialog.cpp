/*
 * Fills the upgrade dialog from a character and turns the confirm tap into a purchase. Setup
 * stores the character and the callback that OnConfirmBtnClick uses later, so the character must
 * outlive the dialog. On confirm the dialog closes first; then the callback runs directly if the
 * materials suffice, or goes on to the buy dialog. Setup appends bonus rows without removing
 * earlier ones, so it is meant to run once per dialog instance.
 */
#include "game/screens/character/CharacterUpgradeDialog.h"

#include <string>

#include "engine/templates/Templates.h"
#include "game/core/config/CharacterIconBgSetting.h"
#include "game/economy/Character.h"
#include "game/player/UserData.h"
#include "game/screens/character/BuyCharacterUpgradeDialog.h"
#include "game/screens/character/GalleryBlocks.h"
#include "game/screens/character/GalleryText.h"
#include "game/ui/DialogUtils.h"
#include "game/ui/GraphicMixedUtil.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/settings/CharacterViewConfig.h"

namespace game {

void CharacterUpgradeDialog::Setup(Character& character, PurchaseAction onUpgradePurchased) {
  _character = &character;
  _onUpgradePurchased = std::move(onUpgradePurchased);
  const CharacterConfig& config = character.CharacterConfig();
  const ItemRarity rarity = character.GetItemRarity();
  const auto view = UIConfigService::Instance().CharacterViewSetting();
  UserData* user = UIConfigService::CurrentUserData();
  if (_nameText) _nameText->text = UpperCase(config.DisplayName());
  if (_rarityText) {
    _rarityText->text = ItemRarityName(rarity);
    if (view) _rarityText->color = view->GetCharacterTextColorByRarity(rarity);
  }
  // Empty at the last level. Further down, that selects the MAX text and the full bar, and the
  // cost text is left untouched.
  const std::optional<UpgradeCost> cost = character.HasNextLevel() ? character.GetUpgradeCosts() : std::nullopt;
  if (_costText && cost) {
    const std::string costText = DialogUtils::GetUpgradeCostStr(*cost, character.GetNumberOfOwnedCards(), user != nullptr ? user->Cola() : 0);
    _costText->text = GraphicMixedUtil::GraphicMixedFormat(costText + "<size=140%><voffset=-0.05em>Do It!!</voffset></size>",
                                                           GraphicMixedType::All);
  }
  if (_targetBusinessIcon) _targetBusinessIcon->Setup(config.InfluenceBusinessId(), config.InfluenceType(), rarity);
  const std::optional<UpgradePerk> next = character.NextLevelProfit();
  if (_upgradeInfoText && next) _upgradeInfoText->text = DialogUtils::GetUpgradeStr(character.CurrentBonuses(), *next);
  if (_detailRoot) {
    for (const UpgradePerk& perk : character.CurrentBonuses()) {
      // The next level's bonus type already has its text in the first row. With current bonuses of
      // types A and B and a next bonus of type A, just B gets a row here.
      if (next && perk.UpgradeBonusType() == next->UpgradeBonusType()) {
        continue;
      }
      if (engine::Ref<engine::SceneObject> row = engine::Templates::Instantiate(RowTemplatePath, _detailRoot)) {
        if (engine::Ref<engine::Text> label = row->GetComponentInChildren<engine::Text>()) label->text = DialogUtils::GetUpgradePerkStr(perk);
      }
    }
  }
  if (const auto backgrounds = UIConfigService::Instance().CharacterIconBgSetting(); backgrounds && _displayBackground) {
    // Without a sprite for this character, the background keeps the one it has.
    if (auto sprite = backgrounds->GetCharacterIconBgByCharacterId(config.Id())) _displayBackground->sprite = sprite;
  }
  if (_characterImage) DialogUtils::LoadCharacterImage(*_characterImage, config.Id(), ImageScale);
  if (_levelText) _levelText->text = "Lvl" + std::to_string(character.GetCurrentLevel());
  if (cost) {
    if (_cardCountText) _cardCountText->text = std::to_string(character.GetNumberOfOwnedCards()) + "/" + std::to_string(cost->Card());
    if (_cardProgress) {
      // A cost of zero cards shows a full bar and avoids the division by zero. Owning 3 of 4 cards
      // gives 0.75.
      _cardProgress->SetProgress(cost->Card() > 0 ? static_cast<float>(character.GetNumberOfOwnedCards()) / static_cast<float>(cost->Card()) : 1.0f,
                                 false);
    }
  } else {
    if (_cardCountText) _cardCountText->text = "MAX";
    if (_cardProgress) _cardProgress->SetProgress(1, false);
  }
  GalleryBlocks::OnClick(_closeBtn.Get(), [this] { Close(); });
  GalleryBlocks::OnClick(_confirmBtn.Get(), [this] { OnConfirmBtnClick(); });
}

void CharacterUpgradeDialog::OnConfirmBtnClick() {
  // The IsClosed test keeps a second tap from buying again once the first has closed the dialog.
  if (_character == nullptr || IsClosed() || !_character->HasNextLevel()) {
    return;
  }
  UserData* user = UIConfigService::CurrentUserData();
  const std::optional<AffordUpgradeInfo> afford = user != nullptr ? user->CanAffordUpgrade(*_character) : std::nullopt;
  // The character and the callback are taken out before Close, so the steps after it work on
  // locals and do not read the dialog's members.
  Character& character = *_character;
  const PurchaseAction purchased = _onUpgradePurchased;
  Close();
  if (afford && afford->CanAffordUpgradeByMaterial) {
    if (purchased) purchased(character);
    return;
  }
  // The set-up may run after this method has returned, so it holds its own copy of the callback.
  // The captured reference is bound to the Character object, not to a local variable.
  ScreenManager::Instance().ShowDialogAsync<BuyCharacterUpgradeDialog>(
      DialogID_BuyCharacterUpgradeDialog, false, false,
      [&character, purchased](BuyCharacterUpgradeDialog& dialog) { dialog.Setup(character, purchased); });
}

}  // namespace game
