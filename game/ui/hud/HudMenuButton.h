#pragma once

#include <functional>

#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Transform.h"
#include "game/services/EventType.h"
#include "game/ui/ScreenID.h"
#include "game/ui/hud/HudButton.h"

namespace game {

// One button of the bottom menu: a screen it stands for, grey and dead until that screen's
// feature unlocks, growing while its screen shows, with a red dot while something in its screen
// can be afforded or claimed.
class HudMenuButton : public HudButton {
 public:
  static constexpr float MENU_BUTTON_ANIM_TIME = 0.2f;
  static constexpr float SelectedScale = 1.2f;

  void UpdateUnlockFeature(bool unlocked);
  bool IsLocked() const { return _locked; }
  void PlayEnterAnim();
  void PlayExitAnim();
  engine::Vector3 GetIconBgWorldPos() const { return _iconBg ? _iconBg->position() : engine::Vector3{}; }

  engine::Ref<engine::Transform> _Icon;
  engine::Ref<engine::Transform> _iconBg;
  engine::Ref<engine::Image> _Background;
  ScreenID _libScreenId = ScreenID::None;
  engine::Ref<engine::Image> _notificationImage;
  engine::Ref<engine::Image> _IconImage;
  // Set by the bottom menu; run on every tap.
  std::function<void(HudMenuButton&)> OnSelected;

 protected:
  void OnCreate() override;
  void OnEnable() override { SubScribe(); }
  void OnStart() override;
  void OnDisable() override { Unsubscribe(); }
  void OnDestroy() override;
  void OnButtonClicked() override;

  virtual bool isFeatureUnlocked() const { return true; }
  virtual void SubScribe();
  virtual void Unsubscribe();
  // The red dot follows the red-dot query of the button's screen while its feature is unlocked;
  // a locked feature leaves the dot as it is.
  virtual void CheckNotifications();
  // The red-dot query of the button's screen.
  virtual bool HasNotification() const = 0;
  // The feature-unlock event that unlocks this button.
  virtual EventType UnlockEvent() const = 0;
  // The tap's own action after the selection: the button's screen, or the map when it shows.
  virtual void OpenScreen();

 private:
  void OnNewEventUnlocked(EventType type);
  void SetBackground(bool active);
  void ScaleTo(float scale);

  bool _locked = false;
  // The template's background, kept for a skin without the button picture.
  std::shared_ptr<const engine::Sprite> _templateBackground;
  engine::Event<EventType>::Token _unlockToken = 0;
  engine::Event<>::Token _redDotToken = 0;
};

}  // namespace game
