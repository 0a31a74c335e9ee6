/*
 * Pairs two event tokens with the player they came from, so that they are only ever removed from
 * that same player.
 */
#include "game/screens/character/UpgradeableSubscription.h"

#include "game/player/UserData.h"
#include "game/ui/UIConfigService.h"

namespace game {

void UpgradeableSubscription::Subscribe(Handler onUnlocked, Handler onUpgraded) {
  // Any earlier hold is dropped first; otherwise its tokens would be overwritten and those
  // handlers could no longer be removed.
  Unsubscribe();
  _user = UIConfigService::CurrentUserData();
  if (_user == nullptr) {
    return;
  }
  if (onUnlocked) _unlockedToken = _user->OnUpgradeableUnlocked.Add(std::move(onUnlocked));
  if (onUpgraded) _upgradedToken = _user->OnUpgradeableUpgraded.Add(std::move(onUpgraded));
}

void UpgradeableSubscription::Unsubscribe() {
  // A player replaced since (a restart's) took its events with it.
  if (_user != nullptr && _user == UIConfigService::CurrentUserData()) {
    _user->OnUpgradeableUnlocked.Remove(_unlockedToken);
    _user->OnUpgradeableUpgraded.Remove(_upgradedToken);
  }
  _user = nullptr;
  _unlockedToken = _upgradedToken = 0;
}

}  // namespace game
