#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/RefreshCadence.h"
#include "game/ui/hud/HudButton.h"

namespace game {

// The double-cash offer: glows with "Double Cash" while double cash is off, shows the time left
// while it runs, and opens the double-cash dialog, whose rewarded video adds hours through it.
class VideoButton : public HudButton {
 public:
  static constexpr float _refreshInterval = 0.5f;
  static constexpr float GlowAlpha = 0.3f;
  static constexpr float GlowSeconds = 0.7f;
  static constexpr int HoursPerVideo = 4;
  static constexpr const char* OfferText = "Double Cash";

  engine::Ref<engine::Text> _Time;
  engine::Ref<engine::Image> _light;

  void OnDoubleCashStateUpdate(bool isActive);
  // After a video that earned its reward: more double cash when the device clock can be
  // trusted, the error toast otherwise.
  static void HandleWatchVideo();
  bool IsActive() const { return active; }

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void OnButtonClicked() override;

 private:
  void RefreshTime();

  bool active = false;
  RefreshCadence _refreshTask{_refreshInterval};
  engine::Tween _lightEndlessAnimation;
  engine::Event<bool>::Token _stateToken = 0;
};

}  // namespace game
