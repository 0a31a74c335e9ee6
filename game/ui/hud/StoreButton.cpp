/*
 * Adds a free-box bubble to the common menu button and makes the button toggle between store and
 * map. The bubble is re-evaluated at start, after each finished screen transition and on each
 * notification check, and ShowBubble applies the result. The transition listener lives exactly
 * between SubScribe and Unsubscribe.
 */
#include "game/ui/hud/StoreButton.h"

#include "engine/tween/Ease.h"
#include "engine/ui/ObjectTweens.h"
#include "game/player/UserData.h"
#include "game/services/reddot/RedNotificationService.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/UIConfigService.h"

namespace game {

bool StoreButton::FreeBoxBubbleCondition() {
  UserData* userData = UIConfigService::CurrentUserData();
  // The null test comes first because the feature checks go through the user data; with no user
  // there is no bubble.
  return userData != nullptr && RedNotificationService::Instance().HasNotificationForStoreScreen() &&
         userData->FeatureSwitcher()->IsStoreGalleryUnlocked() && userData->FeatureSwitcher()->IsFreeBoxUnlocked();
}

bool StoreButton::isFeatureUnlocked() const {
  UserData* userData = UIConfigService::CurrentUserData();
  return userData != nullptr && userData->FeatureSwitcher()->IsStoreGalleryUnlocked();
}

bool StoreButton::HasNotification() const { return RedNotificationService::Instance().HasNotificationForStoreScreen(); }

void StoreButton::OpenScreen() {
  ScreenManager& screens = ScreenManager::Instance();
  // A tap while the store is already open leads back to the map.
  if (screens.currentScreenID == ScreenID::Store) {
    screens.ShowScreen(ScreenID::Map, true);
  } else {
    screens.OpenStoreFromMenu();
  }
}

void StoreButton::OnStart() {
  HudMenuButton::OnStart();
  if (freeboxNotify) {
    engine::Transform& bubble = *engine::Transform::Of(*freeboxNotify);
    // Swings between the starting scale and 1.08, one second each way, without end, so OnDestroy
    // has to kill it.
    _notifyEndlessAnim = engine::ObjectTweens::Scale(bubble, BubblePulseScale, BubblePulseSeconds)
                             .SetLoops(-1, engine::LoopType::Yoyo)
                             .SetEase(engine::Ease::Linear);
    ShowBubble(FreeBoxBubbleCondition());
  }
  if (freeboxClickArea) {
    freeboxClickArea->onClick.Add([] { ScreenManager::Instance().ScrollToFreeBox(); });
  }
}

void StoreButton::OnDestroy() {
  _notifyEndlessAnim.Kill();
  HudMenuButton::OnDestroy();
}

void StoreButton::SubScribe() {
  // The target screen is tested first, so arriving anywhere but the map hides the bubble whatever
  // the free box's state.
  _transitions.Listen([this](ScreenID, ScreenID to) { ShowBubble(to == ScreenID::Map && FreeBoxBubbleCondition()); });
  HudMenuButton::SubScribe();
}

void StoreButton::Unsubscribe() {
  HudMenuButton::Unsubscribe();
  _transitions.Stop();
}

void StoreButton::CheckNotifications() {
  HudMenuButton::CheckNotifications();
  ShowBubble(FreeBoxBubbleCondition() && ScreenManager::Instance().currentScreenID == ScreenID::Map);
}

void StoreButton::ShowBubble(bool shown) {
  // Acts only on a real change, so repeated checks do not set the same state again.
  if (freeboxNotify && freeboxNotify->activeSelf() != shown) {
    freeboxNotify->SetActive(shown);
  }
}

}  // namespace game
