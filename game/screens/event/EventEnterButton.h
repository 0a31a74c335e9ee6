#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "game/services/event/EventState.h"
#include "game/ui/ScreenID.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class ScreenManager;
class UIButtonPro;

// The map HUD's event button: it teases an announced event, leads into the running one (its
// rewards and time left), leads back from inside the event town and offers the claim once the
// event has ended. Shown only on the map screen while there is an event.
class EventEnterButton : public engine::Component {
 public:
  static constexpr float RefreshInterval = 0.5f;
  static constexpr float ClaimLightHalfTurnSeconds = 2.25f;
  static constexpr const char* EVENT_ENTER_ICON_KEY = "event_enter_icon_key_{0}";
  static constexpr const char* TimeOutMessage = "The event has ended, return to the main town and check your rewards!";
  static constexpr const char* ObjectName = "EventEnterButton";

  engine::Ref<UIButtonPro> _btn;
  engine::Ref<engine::SceneObject> _eventWaitingState;
  engine::Ref<engine::SceneObject> _enterMainState;
  engine::Ref<engine::SceneObject> _claimState;
  engine::Ref<engine::SceneObject> _eventOngoingState;
  engine::Ref<engine::Image> _eventIconImage;
  engine::Ref<engine::Text> _eventCountDown;
  engine::Ref<engine::SceneObject> _claimLight;

  bool Shown() const;
  void OnClick();

  // The button's parts under the HUD root, at the left below the currency bars.
  static engine::Ref<EventEnterButton> Build(engine::SceneObject& hud);

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void RefreshEnter();
  void RefreshPreloadBundle(EventState state);
  void OnTimedEventStateUpdate(EventState state);
  void RefreshCountDown();

  EventState _curEventState = EventState::None;
  engine::Tween _lightTween;
  float _sinceRefresh = 0;
  engine::Event<>::Token _stateToken = 0;
  engine::Ref<ScreenManager> _screens;
  engine::Event<>::Token _screenToken = 0;
};

}  // namespace game
