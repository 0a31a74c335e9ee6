/*
 * Keeps the map's bubble in step with three sources: the free-bonus state, the finished building
 * of screens and the video status. Each of their events ends in TryShowDIsplay, which compares
 * nothing itself but asks canShow and then shows or hides. isShowing keeps a visible bubble at its
 * place when events repeat, and _hasRegisterNotification pairs the adding of the map notification
 * with its removal. A tap goes through FreeBonusService, which hands back the reward and the claim
 * action for the dialog.
 */
#include "game/screens/bonus/FreebonusDisplay.h"

#include "engine/templates/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/RandomSource.h"
#include "game/map/MapNotificationsPanel.h"
#include "game/map/MapScreen.h"
#include "game/map/MapTower.h"
#include "game/screens/ads/AdsMediationService.h"
#include "game/screens/bonus/FreebonusDialog.h"
#include "game/services/RewardInfo.h"
#include "game/services/bonus/FreeBonusService.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/ViewBuilder.h"
#include "game/ui/hud/HudManager.h"

namespace game {

// All three conditions must hold; the check for places also guards the random pick in ShowDisplay,
// which indexes the list.
bool FreebonusDisplay::canShow() const {
  return !availdPositions.empty() && FreeBonusService::Instance().IsFreeBonusAvailable() &&
         AdsMediationService::Instance().CanShowVideoAd();
}

void FreebonusDisplay::OnStart() {
  TryShowDIsplay();
  if (clickArea) {
    // Earlier handlers are cleared first, so one tap leads to one claim attempt.
    clickArea->onClick.Clear();
    engine::Ref<FreebonusDisplay> self(this);
    clickArea->onClick.Add([self] {
      if (self) {
        self->OnClickFreeBonus();
      }
    });
  }
}

void FreebonusDisplay::OnEnable() {
  engine::Ref<FreebonusDisplay> self(this);
  // The tokens are kept so that OnDisable can remove exactly these subscriptions; enabling again
  // adds new ones.
  _bonusToken = FreeBonusService::Instance().OnFreeBonusStateUpdate.Add([self](bool available) {
    if (!self) {
      return;
    }
    self->TryShowDIsplay();
    if (!available) {
      self->isShowing = false;
    }
  });
  _buildToken = ScreenManager::Instance().OnScreenBuildCompleted.Add([self] {
    if (self) {
      // The places belong to the map just built, so they are read before the decision to show.
      self->InitFreebonusLocations();
      self->TryShowDIsplay();
    }
  });
  _videoToken = AdsMediationService::Instance().OnVideoStatusUpdating.Add([self](bool) {
    if (self) {
      self->TryShowDIsplay();
    }
  });
}

void FreebonusDisplay::OnDisable() {
  FreeBonusService::Instance().OnFreeBonusStateUpdate.Remove(_bonusToken);
  ScreenManager::Instance().OnScreenBuildCompleted.Remove(_buildToken);
  AdsMediationService::Instance().OnVideoStatusUpdating.Remove(_videoToken);
}

void FreebonusDisplay::InitFreebonusLocations() {
  // Clearing first means that without a map or tower the list stays empty and canShow refuses.
  availdPositions.clear();
  if (MapScreen* map = MapScreen::Current(); map && map->MapTower()) {
    availdPositions = map->MapTower()->FreebonusPos();
  }
}

void FreebonusDisplay::TryShowDIsplay() {
  if (canShow()) {
    ShowDisplay();
  } else {
    HideDisplay();
  }
}

void FreebonusDisplay::ShowDisplay() {
  // A repeated event must not move a bubble that is already up; a new place is picked after
  // HideDisplay has reset the flag.
  if (isShowing) {
    return;
  }
  isShowing = true;
  // A new place for each showing.
  const auto pick = static_cast<std::size_t>(RandomSource::Shared().NextInt(0, static_cast<std::int64_t>(availdPositions.size())));
  engine::Transform& transform = *engine::Transform::Of(sceneObject());
  // An empty anchor leaves the bubble where it was, yet it is still shown.
  if (const engine::Ref<engine::SceneObject>& anchor = availdPositions[pick]) {
    engine::Vector3 at = engine::Transform::Of(*anchor)->position();
    at.z = 0;
    transform.SetPosition(at);
    // The world z was zeroed above, but a parent with its own depth would still leave a local
    // offset, so the local z is flattened as well.
    const engine::Vector3 local = transform.localPosition();
    transform.SetLocalPosition({local.x, local.y, 0});
  }
  if (renderRoot) {
    renderRoot->SetActive(true);
  }
  MapScreen* map = MapScreen::Current();
  // Without a map or panel the flag stays false, so a later showing can still register.
  if (map && map->MapNotificationsPanel() && !_hasRegisterNotification) {
    map->MapNotificationsPanel()->AddNotification(NotificationKey, renderRoot);
    _hasRegisterNotification = true;
  }
}

void FreebonusDisplay::HideDisplay() {
  if (renderRoot) {
    renderRoot->SetActive(false);
  }
  if (_hasRegisterNotification) {
    if (MapScreen* map = MapScreen::Current(); map && map->MapNotificationsPanel()) {
      map->MapNotificationsPanel()->RemoveNotification(NotificationKey);
    }
    // The flag is reset even when the map is gone, so that the next map gets its own notification.
    _hasRegisterNotification = false;
  }
  isShowing = false;
}

void FreebonusDisplay::SwitchFreebonusDisplay(bool shouldShow) {
  if (renderRoot) {
    // This changes the root's visibility alone; isShowing, the place and the notification stay as
    // they are.
    renderRoot->SetActive(shouldShow && canShow());
  }
}

void FreebonusDisplay::OnClickFreeBonus() {
  engine::Ref<FreebonusDisplay> self(this);
  FreeBonusService::Instance().TryClaimFreeBonus([self](const std::shared_ptr<RewardInfo>& reward, std::function<void()> claim) {
    if (self) {
      self->ClaimFreebonus(reward, std::move(claim));
    }
  });
}

void FreebonusDisplay::ClaimFreebonus(const std::shared_ptr<RewardInfo>& reward, std::function<void()> claim) {
  // The start of the loot animation is taken now, because the bubble may have moved or gone by the
  // time the player confirms.
  const engine::Vector3 from = engine::Transform::Of(sceneObject())->position();
  const double amount = reward && !reward->RewardItems.empty() ? reward->RewardItems[0].AmountAsDouble() : 0;
  ScreenManager::Instance().ShowDialogSync<FreebonusDialog>(DialogID_FreebonusDialog, false, false, [&](FreebonusDialog& dialog) {
    dialog.Setup(
        reward,
        [claim = std::move(claim), from, amount] {
          // The claim runs before the animation, so the credit does not depend on a HUD being
          // there.
          if (claim) {
            claim();
          }
          if (engine::Ref<HudManager> hud = HudManager::Instance()) {
            hud->PlayLootCurrencyAnimation(UserData::Currency::Cola, amount, from, {}, true, 0);
          }
        },
        [] { FreeBonusService::Instance().LoseCurrentFreeBonus(); });
  });
}

void FreebonusDisplay::RegisterTemplate() { engine::Templates::Register(TemplatePath, &FreebonusDisplay::BuildTemplate); }

void FreebonusDisplay::BuildTemplate(engine::SceneObject& root) {
  engine::RectTransform::Of(root)->sizeDelta = {200, 200};
  engine::Ref<FreebonusDisplay> display = root.AddComponent<FreebonusDisplay>();
  engine::Ref<UIButtonPro> bubble = ViewBuilder::TextButton(root, "Bubble", {0, 0}, {180, 180}, engine::Color{0.9f, 0.2f, 0.25f, 0.95f}, "FREE");
  display->renderRoot = ViewBuilder::ObjectOf(*bubble);
  display->clickArea = bubble;
  // The root starts hidden, in keeping with isShowing being false.
  display->renderRoot->SetActive(false);
}

}  // namespace game
