/*
 * Subscribes to the balance event of the user data current at registration, and unsubscribes from
 * that same object even if the current one has changed since.
 */
#include "game/ui/hud/WholeNumberBar.h"

#include <string>

namespace game {

void WholeNumberBar::RegisterCallback() {
  HUDCurrencyBar::RegisterCallback();
  _subscribed = CurrentUserData();
  if (_subscribed != nullptr) {
    _balanceToken = BalanceChanged(*_subscribed).Add([this](std::int32_t) { UpdateView(); });
  }
}

void WholeNumberBar::UnRegisterCallback() {
  HUDCurrencyBar::UnRegisterCallback();
  if (_subscribed != nullptr) {
    BalanceChanged(*_subscribed).Remove(_balanceToken);
  }
  _subscribed = nullptr;
}

void WholeNumberBar::WriteNumber(UserData& userData, double offset) {
  // Sums in 64 bits, so a balance near the 32-bit limit cannot overflow; balance 120 with offset
  // -3.7 gives 117.
  _numberText->text = std::to_string(static_cast<std::int64_t>(Balance(userData)) + static_cast<std::int64_t>(offset));
}

}  // namespace game
