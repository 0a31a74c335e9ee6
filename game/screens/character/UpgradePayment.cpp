/*
 * Compares the coin price of the missing materials with the current player's balance; no price or
 * no player counts as a shortage and shows the toast too.
 */
#include "game/screens/character/UpgradePayment.h"

#include "game/player/UserData.h"
#include "game/screens/store/NotEnoughCoinDialog.h"
#include "game/ui/UIConfigService.h"

namespace game {

bool UpgradePayment::CoinsCoverMissing(const std::optional<AffordUpgradeInfo>& afford) {
  UserData* user = UIConfigService::CurrentUserData();
  if (afford && user != nullptr && user->CanAfford(UserData::Currency::Coins, afford->MissingEqualsCoinsAmount)) {
    return true;
  }
  NotEnoughCoinDialog::ShowLackCoin();
  return false;
}

}  // namespace game
