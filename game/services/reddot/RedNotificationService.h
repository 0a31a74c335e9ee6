#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "game/core/Singleton.h"
#include "game/services/EventType.h"
#include "game/services/reddot/IClaimableFreeBox.h"

namespace game {

class IUpgradeable;
class UserData;

// The three badges of the menu buttons: an affordable business card, an affordable character,
// and a free store box that can be opened. Recomputed when cola, cards or levels change and when
// the free box becomes ready; OnAffordableItemChanged follows every recomputation.
class RedNotificationService : public Singleton<RedNotificationService> {
 public:
  // The store's free box, none while it is locked; filled by app at start-up.
  using FreeBoxSource = std::function<std::shared_ptr<IClaimableFreeBox>()>;

  void SetFreeBoxSource(FreeBoxSource source) { _freeBoxSource = std::move(source); }

  void Initialize();
  // After each rebuild of the main scene: the badges follow the town in play.
  void ResetOnContentChanged();

  bool HasAffordableBusinessUpgrades() const { return _hasAffordableBusinessUpgrades; }
  bool HasAffordableCharacters() const { return _hasAffordableCharacters; }
  bool HasNotificationForBusinessUpgradeScreen() const { return _hasAffordableBusinessUpgrades; }
  bool HasNotificationForCharacterScreen() const { return _hasAffordableCharacters; }
  bool HasNotificationForStoreScreen() const { return _hasFreeBox; }

  engine::Event<>& OnAffordableItemChanged() { return _onAffordableItemChanged; }

 private:
  void RefreshFreeBoxState();
  void SubscribeFreeBox();
  void RegisterCallback();
  void UnRegisterCallback();
  void OnNewEventUnlocked(EventType type);
  void OnItemChanged(IUpgradeable& item);
  void BusinessCardChanged();
  void CharacterCardChanged();

  bool _hasAffordableCharacters = false;
  bool _hasAffordableBusinessUpgrades = false;
  bool _hasFreeBox = false;
  engine::Event<> _onAffordableItemChanged;

  FreeBoxSource _freeBoxSource;
  // The box subscribed to, held weakly: its subscription goes with it.
  std::weak_ptr<IClaimableFreeBox> _subscribedBox;
  engine::Event<bool>::Token _freeBoxToken = 0;
  engine::Event<EventType>::Token _unlockToken = 0;
  // The player data the three item callbacks are on.
  UserData* _subscribedUser = nullptr;
  engine::Event<std::int32_t>::Token _colaToken = 0;
  engine::Event<IUpgradeable&>::Token _upgradedToken = 0;
  engine::Event<IUpgradeable&>::Token _cardToken = 0;
};

}  // namespace game
