/*
 * Keeps the cash number current by redrawing on each cash change and after an ascension, between
 * RegisterCallback and UnRegisterCallback.
 */
#include "game/ui/hud/MoneyBar.h"

#include "game/core/FormatUtils.h"
#include "game/ui/ScreenManager.h"

namespace game {

void MoneyBar::RegisterCallback() {
  HUDCurrencyBar::RegisterCallback();
  // Remembered so that the tokens are later removed from the same object they came from, even if
  // the current user data has changed since.
  _subscribed = CurrentUserData();
  if (_subscribed != nullptr) {
    _cashToken = _subscribed->OnCashChanged.Add([this](double) { UpdateView(); });
    _ascensionToken = _subscribed->OnAscensionFinished.Add([this] { UpdateView(); });
  }
}

void MoneyBar::UnRegisterCallback() {
  HUDCurrencyBar::UnRegisterCallback();
  if (_subscribed != nullptr) {
    _subscribed->OnCashChanged.Remove(_cashToken);
    _subscribed->OnAscensionFinished.Remove(_ascensionToken);
  }
  _subscribed = nullptr;
}

void MoneyBar::WriteNumber(UserData& userData, double offset) {
  // With 1500 in cash and an offset of -500, the bar shows 1000.
  _numberText->text = FormatUtils::MoneyToString(userData.Cash() + offset, 2);
}

void MoneyBar::OnButtonClicked() {
  if (IsStoreUnlocked()) {
    ScreenManager::Instance().ScrollToTimeSkip();
  }
}

void MoneyBar::SetIcon() { SetCurrencyIcon(false); }

}  // namespace game
