/*
 * Prices what a character's next level still lacks in coins and runs the purchase action once the
 * coins cover it. Setup stores the character, the action and the afford result, and
 * OnConfirmBtnClick works from those three.
 */
#include "game/screens/character/BuyCharacterUpgradeDialog.h"

#include "game/core/config/CharacterIconSetting.h"
#include "game/economy/Character.h"
#include "game/player/UserData.h"
#include "game/screens/character/GalleryBlocks.h"
#include "game/screens/character/UpgradePayment.h"
#include "game/ui/DialogUtils.h"
#include "game/ui/UIConfigService.h"

namespace game {

void BuyCharacterUpgradeDialog::Setup(Character& character, PurchaseAction onUpgradePurchased) {
  _character = &character;
  _onUpgradePurchased = std::move(onUpgradePurchased);
  UserData* user = UIConfigService::CurrentUserData();
  // With no user the result is empty, and the two cost texts keep their earlier content.
  _affordUpgrade = user != nullptr ? user->CanAffordUpgrade(character) : std::nullopt;
  if (_levelUpText) _levelUpText->text = DialogUtils::GetLevelStr(character.GetCurrentLevel());
  if (_affordUpgrade) {
    if (_missingCostText) _missingCostText->text = DialogUtils::GetUpgradeCostStr(*_affordUpgrade);
    if (_coinCostText) _coinCostText->text = DialogUtils::GetCostEqualCoinStr(*_affordUpgrade);
  }
  if (const auto icons = UIConfigService::Instance().CharacterIconSetting(); icons && _characterHeadImage) {
    if (auto head = icons->GetCharacterHeadByCharacterId(character.CharacterConfig().Id())) {
      _characterHeadImage->sprite = head;
      _characterHeadImage->SetNativeSize();
    }
  }
  for (UIButtonPro* button : {CloseBtn.Get(), CancelBtn.Get()}) {
    GalleryBlocks::OnClick(button, [this] { Close(); });
  }
  GalleryBlocks::OnClick(ConfirmBtn.Get(), [this] { OnConfirmBtnClick(); });
}

void BuyCharacterUpgradeDialog::OnConfirmBtnClick() {
  // The coin check comes last, so it is not reached without a character or once the dialog is
  // closed.
  if (_character == nullptr || IsClosed() || !UpgradePayment::CoinsCoverMissing(_affordUpgrade)) {
    return;
  }
  // The character and a copy of the action are held locally, so the call after Close does not read
  // the dialog's members. The dialog is already closed when the action runs.
  Character& character = *_character;
  const PurchaseAction purchased = _onUpgradePurchased;
  Close();
  if (purchased) purchased(character);
}

}  // namespace game
