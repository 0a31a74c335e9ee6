/*
 * Drives one bottom-menu button from the unlock event, the red-dot event and its own taps. OnStart
 * decides whether the button is grey and listens for the unlock only while it is still locked,
 * whereas the red-dot listener comes and goes with enabling and disabling. A tap reports the
 * selection first and then switches screens; the tap itself changes neither size nor background,
 * which wait for PlayEnterAnim and PlayExitAnim.
 */
#include "game/ui/hud/HudMenuButton.h"

#include <memory>

#include "engine/render/Material.h"
#include "engine/ui/ObjectTweens.h"
#include "game/services/EventBus.h"
#include "game/services/reddot/RedNotificationService.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/settings/CommonSpriteSetting.h"
#include "game/ui/settings/SkinSpriteSetting.h"

namespace game {
namespace {

constexpr const char* BottomButtonBackgroundKey = "bg_bottom_btn";

// The renderer's luminance grey. The material settings' grey asset names a material file,
// which the resources cannot load (no material loader), so the shader is used directly.
std::shared_ptr<engine::Material> GreyMaterial() {
  // Made on the first call and then shared by every greyed image, so locking a button allocates
  // nothing new.
  static const auto grey = std::make_shared<engine::Material>("Grey", engine::Material::kGrey);
  return grey;
}

}  // namespace

void HudMenuButton::OnCreate() {
  HudButton::OnCreate();
  if (_Icon) {
    _IconImage = _Icon->sceneObject().GetComponent<engine::Image>();
  }
  // Must be saved before SetBackground first runs in OnStart, since that overwrites the picture
  // and SetBackground falls back on this copy.
  if (_Background) {
    _templateBackground = _Background->sprite;
  }
}

void HudMenuButton::OnStart() {
  const bool unlocked = isFeatureUnlocked();
  if (!unlocked) {
    _unlockToken = EventBus::Instance().OnNewEventUnlocked.Add([this](EventType type) { OnNewEventUnlocked(type); });
  }
  UpdateUnlockFeature(unlocked);
  SetBackground(false);
}

void HudMenuButton::OnDestroy() {
  // A zero token means the feature was already unlocked at start and nothing was added. Otherwise
  // the listener holds this button's pointer and must go with it; it outlives a disable, so an
  // unlock still reaches a hidden button.
  if (_unlockToken != 0) {
    EventBus::Instance().OnNewEventUnlocked.Remove(_unlockToken);
  }
}

void HudMenuButton::OnNewEventUnlocked(EventType type) {
  CheckNotifications();
  if (type == UnlockEvent()) {
    UpdateUnlockFeature(true);
  }
}

void HudMenuButton::SubScribe() {
  // Without the zero check a second call would overwrite the first token, and that listener could
  // no longer be removed.
  if (_redDotToken == 0) {
    _redDotToken = RedNotificationService::Instance().OnAffordableItemChanged().Add([this] { CheckNotifications(); });
  }
  CheckNotifications();
}

void HudMenuButton::Unsubscribe() {
  RedNotificationService::Instance().OnAffordableItemChanged().Remove(_redDotToken);
  _redDotToken = 0;
}

void HudMenuButton::CheckNotifications() {
  if (_notificationImage && isFeatureUnlocked()) {
    _notificationImage->sceneObject().SetActive(HasNotification());
  }
}

void HudMenuButton::UpdateUnlockFeature(bool unlocked) {
  _locked = !unlocked;
  const std::shared_ptr<engine::Material> material = unlocked ? nullptr : GreyMaterial();
  for (engine::Image* image : {_IconImage.Get(), _Background.Get()}) {
    if (image != nullptr) {
      image->material = material;
    }
  }
  if (_Button) {
    _Button->SetInteractable(unlocked);
  }
}

void HudMenuButton::OnButtonClicked() {
  if (OnSelected) {
    OnSelected(*this);
  }
  OpenScreen();
}

void HudMenuButton::OpenScreen() {
  ScreenManager& screens = ScreenManager::Instance();
  // The button works as a toggle: with Store showing, a tap on the Store button asks for Map; from
  // any other screen it asks for Store.
  screens.ShowScreen(screens.currentScreenID == _libScreenId ? ScreenID::Map : _libScreenId, true);
}

void HudMenuButton::PlayEnterAnim() {
  ScaleTo(SelectedScale);
  SetBackground(true);
}

void HudMenuButton::PlayExitAnim() {
  ScaleTo(1);
  SetBackground(false);
}

void HudMenuButton::ScaleTo(float scale) {
  for (engine::Transform* transform : {_Icon.Get(), _Background ? engine::Transform::Of(_Background->sceneObject()).Get() : nullptr}) {
    if (transform != nullptr) {
      engine::ObjectTweens::Scale(*transform, engine::Vector3{scale, scale, 1}, MENU_BUTTON_ANIM_TIME);
    }
  }
}

void HudMenuButton::SetBackground(bool active) {
  if (!_Background) {
    return;
  }
  std::shared_ptr<const engine::Sprite> sprite;
  if (active) {
    auto common = UIConfigService::Instance().CommonSpriteSetting();
    sprite = common ? common->BottomBtnActiveBackground() : nullptr;
  } else {
    auto skin = UIConfigService::Instance().SkinSpriteSetting();
    sprite = skin ? skin->GetSpriteByKey(BottomButtonBackgroundKey) : nullptr;
  }
  _Background->sprite = sprite ? sprite : _templateBackground;
}

}  // namespace game
