/*
 * Adds the coin price of the missing cost to the business upgrade dialog and tests it on confirm.
 * Setup runs the base first, then stores the result that OnConfirmBtnClick checks before Purchase.
 */
#include "game/screens/business/BuyUpgradeBusinessDialog.h"

#include "game/economy/GalleryBusiness.h"
#include "game/player/UserData.h"
#include "game/screens/character/UpgradePayment.h"
#include "game/ui/DialogUtils.h"
#include "game/ui/UIConfigService.h"

namespace game {

void BuyUpgradeBusinessDialog::Setup(GalleryBusiness& business, PurchaseAction onUpgradePurchased) {
  BusinessUpgradeDialog::Setup(business, std::move(onUpgradePurchased));
  UserData* user = UIConfigService::CurrentUserData();
  // Without a user the result is empty and both cost texts stay as they were.
  _affordUpgrade = user != nullptr ? user->CanAffordUpgrade(business) : std::nullopt;
  if (_affordUpgrade) {
    if (_missingCostText) _missingCostText->text = DialogUtils::GetUpgradeCostStr(*_affordUpgrade);
    if (_coinCostText) _coinCostText->text = DialogUtils::GetCostEqualCoinStr(*_affordUpgrade);
  }
}

void BuyUpgradeBusinessDialog::OnConfirmBtnClick() {
  if (_business != nullptr && !IsClosed() && UpgradePayment::CoinsCoverMissing(_affordUpgrade)) {
    Purchase();
  }
}

}  // namespace game
