#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/core/MonoSingleton.h"
#include "game/ui/UIButtonPro.h"

namespace game {

// The full-screen test ad of the stand-in networks, drawn over everything while one is on
// screen: the network's name, the seconds left, and a close button once the ad may be skipped.
class TestAdOverlay : public MonoSingleton<TestAdOverlay> {
 public:
  static constexpr const char* SortingLayer = "Guide";
  static constexpr int SortingOrder = 1000;

  engine::Ref<engine::SceneObject> _adView;
  engine::Ref<engine::Text> _networkText;
  engine::Ref<engine::Text> _countdownText;
  engine::Ref<UIButtonPro> _closeBtn;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void Build();
};

}  // namespace game
