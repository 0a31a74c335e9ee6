/*
 * Passes pointer presses and releases to _mScale, which scales the target while the element's
 * click component is interactable.
 */
#include "game/ui/ButtonScale.h"

namespace game {

engine::Transform& ButtonScale::Target() {
  // Falls back to the element's own transform when no target is set, and keeps it for later calls.
  if (!_tweenTarget) {
    _tweenTarget = engine::Transform::Of(sceneObject());
  }
  return *_tweenTarget;
}

bool ButtonScale::Interactable() const {
  // A NonDrawingGraphic alone decides when present; with neither component nothing scales.
  if (_clickTarget1) {
    return _clickTarget1->Interactable();
  }
  return _clickTarget2 && _clickTarget2->interactable();
}

void ButtonScale::OnStart() {
  _clickTarget1 = GetComponent<NonDrawingGraphic>();
  _clickTarget2 = GetComponent<UIButtonPro>();
  _mScale.Take(Target());
}

void ButtonScale::OnPointerDown(engine::PointerEventData&) {
  if (Interactable()) {
    _mScale.Press(Target(), _pressed, _pressedDuration);
  }
}

void ButtonScale::OnPointerUp(engine::PointerEventData&) {
  if (Interactable()) {
    _mScale.Release(Target(), _relesedDuration);
  }
}

void ButtonScale::OnPointerExit(engine::PointerEventData&) {
  if (Interactable()) {
    _mScale.Release(Target(), _relesedDuration);
  }
}

}  // namespace game
