/*
 * Keeps three flags for the red dots: a free box to open, an affordable business upgrade and an
 * affordable character upgrade. Initialize fills them and subscribes to the user's events, whose
 * handlers rescan the cards and raise one shared change event. While the free box is locked, the
 * service waits on the event bus for its unlock. ResetOnContentChanged drops the user and unlock
 * subscriptions and starts over.
 */
#include "game/services/reddot/RedNotificationService.h"

#include "game/economy/BusinessService.h"
#include "game/economy/CharacterService.h"
#include "game/economy/EconomyContext.h"
#include "game/player/UserData.h"
#include "game/services/EventBus.h"

namespace game {

namespace {

bool AffordableByMaterial(UserData& user, IUpgradeable& item) {
  // An item at its last level never lights a dot. A missing answer from CanAffordUpgrade counts as
  // not affordable.
  if (!item.HasNextLevel()) {
    return false;
  }
  const std::optional<AffordUpgradeInfo> info = user.CanAffordUpgrade(item);
  return info && info->CanAffordUpgradeByMaterial;
}

}  // namespace

void RedNotificationService::Initialize() {
  // Comes first so that listeners called by the two card scans below already read the current
  // free-box flag.
  RefreshFreeBoxState();
  RegisterCallback();
  BusinessCardChanged();
  CharacterCardChanged();
}

void RedNotificationService::ResetOnContentChanged() {
  // Has to run before Initialize, which overwrites the tokens; without them the old handlers could
  // no longer be removed.
  UnRegisterCallback();
  Initialize();
}

void RedNotificationService::RefreshFreeBoxState() {
  UserData* user = EconomyContext::Current().userData;
  if (!user) {
    return;
  }
  if (!user->FeatureSwitcher()->IsFreeBoxUnlocked()) {
    // A token of 0 means no unlock handler is registered, so repeated calls do not add a second
    // one.
    if (_unlockToken == 0) {
      _unlockToken = EventBus::Instance().OnNewEventUnlocked.Add([this](EventType type) { OnNewEventUnlocked(type); });
    }
    return;
  }
  SubscribeFreeBox();
}

void RedNotificationService::SubscribeFreeBox() {
  const std::shared_ptr<IClaimableFreeBox> box = _freeBoxSource ? _freeBoxSource() : nullptr;
  if (!box) {
    return;
  }
  // The box is held only weakly, so this service does not keep it alive. If it is gone, lock gives
  // null and there is no handler left to remove.
  const std::shared_ptr<IClaimableFreeBox> subscribed = _subscribedBox.lock();
  // Subscribes only when the source hands out a different box, after leaving the earlier one; the
  // same box twice would otherwise raise the change event twice.
  if (subscribed != box) {
    if (subscribed) {
      subscribed->OnFreeBoxAvailableStateChanged().Remove(_freeBoxToken);
    }
    _freeBoxToken = box->OnFreeBoxAvailableStateChanged().Add([this](bool available) {
      _hasFreeBox = available;
      _onAffordableItemChanged.Invoke();
    });
    _subscribedBox = box;
  }
  // Read on each call, even for a box already subscribed, since its state may have changed without
  // the handler having run yet.
  _hasFreeBox = box->CanClaim();
}

void RedNotificationService::OnNewEventUnlocked(EventType type) {
  if (type != EventType::STORE_FREE_BOX_UNLOCKED) {
    return;
  }
  SubscribeFreeBox();
  // The unlock is awaited only once; the zero token lets RefreshFreeBoxState register again if it
  // is ever needed.
  EventBus::Instance().OnNewEventUnlocked.Remove(_unlockToken);
  _unlockToken = 0;
  // A box ready at its unlock shows its dot at once.
  _onAffordableItemChanged.Invoke();
}

void RedNotificationService::RegisterCallback() {
  UserData* user = EconomyContext::Current().userData;
  if (!user) {
    return;
  }
  // Remembered so that UnRegisterCallback can tell whether the tokens belong to the user that is
  // current then.
  _subscribedUser = user;
  _colaToken = user->OnColaChanged.Add([this](std::int32_t) {
    // A change of cola can alter what is affordable among both kinds of card, so both are scanned
    // again.
    BusinessCardChanged();
    CharacterCardChanged();
  });
  _upgradedToken = user->OnUpgradeableUpgraded.Add([this](IUpgradeable& item) { OnItemChanged(item); });
  _cardToken = user->OnUpgradeableCardChanged.Add([this](IUpgradeable& item) { OnItemChanged(item); });
}

void RedNotificationService::UnRegisterCallback() {
  // The stored pointer is followed only while it is still the current user, as a replaced one may
  // no longer exist. Otherwise the tokens are simply forgotten.
  if (_subscribedUser && _subscribedUser == EconomyContext::Current().userData) {
    _subscribedUser->OnColaChanged.Remove(_colaToken);
    _subscribedUser->OnUpgradeableUpgraded.Remove(_upgradedToken);
    _subscribedUser->OnUpgradeableCardChanged.Remove(_cardToken);
  }
  _subscribedUser = nullptr;
  _colaToken = _upgradedToken = _cardToken = 0;
  // This handler sits on the event bus, not on the user, so it is removed whatever became of the
  // user. The free-box subscription is left alone here; SubscribeFreeBox swaps it when the box
  // changes.
  if (_unlockToken != 0) {
    EventBus::Instance().OnNewEventUnlocked.Remove(_unlockToken);
    _unlockToken = 0;
  }
}

void RedNotificationService::OnItemChanged(IUpgradeable& item) {
  if (item.GetUpgradeableType() == UpgradeableType::Character) {
    CharacterCardChanged();
  } else if (item.GetUpgradeableType() == UpgradeableType::Business) {
    BusinessCardChanged();
  }
}

void RedNotificationService::BusinessCardChanged() {
  // Cleared first, so without a user the flag ends up false. The change event below is raised
  // after each scan, even if the flag kept its value.
  _hasAffordableBusinessUpgrades = false;
  if (UserData* user = EconomyContext::Current().userData) {
    const BusinessService& businesses = BusinessService::Instance();
    for (GalleryBusiness* card : businesses.CurrentSeasonGalleryBusinesses()) {
      // A card counts only if its business stands on the map. The first affordable one settles the
      // flag and ends the scan.
      if (businesses.IsBusinessInMap(card->BusinessConfig().Id()) && AffordableByMaterial(*user, *card)) {
        _hasAffordableBusinessUpgrades = true;
        break;
      }
    }
  }
  _onAffordableItemChanged.Invoke();
}

void RedNotificationService::CharacterCardChanged() {
  _hasAffordableCharacters = false;
  if (UserData* user = EconomyContext::Current().userData) {
    const BusinessService& businesses = BusinessService::Instance();
    for (Character* character : CharacterService::Instance().AllCharacters()) {
      const CharacterConfig& config = character->CharacterConfig();
      // A character tied to one business is skipped while that business is not on the map.
      // Characters with any other influence type are checked without that condition.
      if (config.InfluenceType() == InfluenceType::OneBusiness &&
          !businesses.IsBusinessInMap(config.InfluenceBusinessId())) {
        continue;
      }
      if (AffordableByMaterial(*user, *character)) {
        _hasAffordableCharacters = true;
        break;
      }
    }
  }
  _onAffordableItemChanged.Invoke();
}

}  // namespace game
