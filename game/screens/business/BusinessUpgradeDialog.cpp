/*
 * Fills the upgrade dialog from a business and turns a confirm into one call of the stored
 * purchase action. Setup keeps a pointer to the business along with the action, and Purchase uses
 * both. OnClosed drops them, so Setup has to run again before the dialog can buy anything.
 */
#include "game/screens/business/BusinessUpgradeDialog.h"

#include "game/economy/GalleryBusiness.h"
#include "game/screens/character/GalleryBlocks.h"
#include "game/ui/DialogUtils.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/settings/BusinessIconConfig.h"

namespace game {

void BusinessUpgradeDialog::Setup(GalleryBusiness& business, PurchaseAction onUpgradePurchased) {
  _business = &business;
  _onUpgradePurchased = std::move(onUpgradePurchased);
  if (const std::optional<UpgradePerk> next = business.NextLevelProfit(); next && _upgradeChangeText) {
    _upgradeChangeText->text = DialogUtils::GetBuyUpgradeBusinessStr(business.CurrentBonuses(), *next);
  }
  if (_levelUpText) _levelUpText->text = DialogUtils::GetLevelStr(business.GetCurrentLevel());
  // A business without an icon keeps the template's.
  if (const auto icons = UIConfigService::Instance().BusinessIconConfig(); icons && _businessIcon) {
    if (const BusinessIconAsset* icon = icons->GetBusinessIconAsset(business.BusinessConfig().Id())) {
      _businessIcon->sprite = icon->BusinessIconSprite();
    }
  }
  for (UIButtonPro* button : {CloseBtn.Get(), CancelBtn.Get()}) {
    GalleryBlocks::OnClick(button, [this] { Close(); });
  }
  GalleryBlocks::OnClick(ConfirmBtn.Get(), [this] { OnConfirmBtnClick(); });
}

void BusinessUpgradeDialog::OnConfirmBtnClick() { Purchase(); }

void BusinessUpgradeDialog::Purchase() {
  // A click that arrives before Setup or after closing ends here, so the action is not run twice.
  if (_business == nullptr || IsClosed()) {
    return;
  }
  // Both are taken into locals before Close, because OnClosed clears the members the call below
  // would otherwise need.
  GalleryBusiness& business = *_business;
  const PurchaseAction purchased = _onUpgradePurchased;
  Close();
  if (purchased) purchased(business);
}

void BusinessUpgradeDialog::OnClosed(DialogBase& dialog) {
  _business = nullptr;
  _onUpgradePurchased = nullptr;
  DialogBase::OnClosed(dialog);
}

}  // namespace game
