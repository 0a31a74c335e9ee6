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
// feature unlocks, growing while its screen shows.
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
  void OnStart() override;
  void OnDestroy() override;
  void OnButtonClicked() override;

  virtual bool isFeatureUnlocked() const { return true; }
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
};

}  // namespace game
