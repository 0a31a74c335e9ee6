#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DateTime.h"
#include "game/ui/ScreenID.h"
#include "game/ui/RefreshCadence.h"
#include "game/ui/UIButtonPro.h"
#include "game/ui/hud/ScreenTransitionListener.h"

namespace game {

// The special deal's button: shown on the map while a deal is on, with the time the deal has
// left; opens the special-deal dialog.
class SpecialDealButton : public engine::Component {
 public:
  static constexpr float _refreshInterval = 0.5f;
  static constexpr float GlowSeconds = 1.0f;
  // The attention bounce: up, down, back, then a rest before the next.
  static constexpr float BounceStepSeconds = 0.1f;
  static constexpr float BounceRestSeconds = 6.0f;
  static constexpr const char* ExpiredText = "0s";

  engine::Ref<engine::Text> _Time;
  engine::Ref<engine::Image> _Light;
  engine::Ref<UIButtonPro> _btn;
  engine::Ref<engine::SceneObject> _renderRoot;

  bool DealOn() const { return _dealOn; }
  // The time a deal ending at end has left at now; "0s" from its end on, never a negative time.
  static std::string TimeLeftText(DateTime end, DateTime now);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void RefreshDeal();
  void ShowRenderRoot(bool onMap);
  void RefreshTime();

  DateTime endTime = DateTime::MinValue();
  bool _dealOn = false;
  RefreshCadence _refreshTask{_refreshInterval};
  engine::Tween _lightAnim;
  engine::Sequence show;
  engine::Event<>::Token _dealToken = 0;
  ScreenTransitionListener _transitions;
};

}  // namespace game
