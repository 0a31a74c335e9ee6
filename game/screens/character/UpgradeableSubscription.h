#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "game/player/IUpgradeable.h"

namespace game {

class UserData;

// A gallery view's hold on the player's card unlocks and upgrades, dropped when it unsubscribes
// or is destroyed.
class UpgradeableSubscription {
 public:
  using Handler = std::function<void(IUpgradeable&)>;

  UpgradeableSubscription() = default;
  UpgradeableSubscription(const UpgradeableSubscription&) = delete;
  UpgradeableSubscription& operator=(const UpgradeableSubscription&) = delete;
  ~UpgradeableSubscription() { Unsubscribe(); }

  // Follows the player in play; an empty handler follows nothing of its kind.
  void Subscribe(Handler onUnlocked, Handler onUpgraded);
  void Unsubscribe();

 private:
  UserData* _user = nullptr;
  engine::Event<IUpgradeable&>::Token _unlockedToken = 0;
  engine::Event<IUpgradeable&>::Token _upgradedToken = 0;
};

}  // namespace game
