#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Transform.h"
#include "game/ui/NonDrawingGraphic.h"
#include "game/ui/PressScale.h"
#include "game/ui/UIButtonPro.h"

namespace game {

// The press scale for a NonDrawingGraphic or a button beside it: only while that one is
// interactable (the NonDrawingGraphic decides when there are both).
class ButtonScale : public engine::Component,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IPointerExitHandler {
 public:
  engine::Ref<NonDrawingGraphic> _clickTarget1;
  engine::Ref<UIButtonPro> _clickTarget2;
  engine::Ref<engine::Transform> _tweenTarget;
  engine::Vector3 _pressed{0.95f, 0.95f, 0.95f};
  float _pressedDuration = 0.1f;
  float _relesedDuration = 0.05f;

  bool Interactable() const;

  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;
  void OnPointerExit(engine::PointerEventData& data) override;

 protected:
  void OnStart() override;

 private:
  engine::Transform& Target();
  PressScale _mScale;
};

}  // namespace game
