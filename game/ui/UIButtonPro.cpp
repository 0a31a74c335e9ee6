/*
 * Passes press, release and exit to the press scale, and turns a click into onClick followed by a
 * sound. The press scale works on the target's scale taken in OnStart, or taken again when
 * SetTweenTarget changes the target.
 */
#include "game/ui/UIButtonPro.h"

#include "engine/ui/PointerEventData.h"
#include "game/services/AudioService.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/settings/AudioSetting.h"

namespace game {

// Falls back to the button's own transform on first use and keeps it in _tweenTarget, so later
// calls return the same one.
engine::Transform* UIButtonPro::TweenTarget() {
  if (!_tweenTarget) {
    _tweenTarget = engine::Transform::Of(sceneObject());
  }
  return _tweenTarget.Get();
}

void UIButtonPro::SetTweenTarget(const engine::Ref<engine::Transform>& target) {
  _tweenTarget = target;
  if (target) {
    _mScale.Take(*target);
  }
}

std::shared_ptr<engine::Material> UIButtonPro::ButtonGraphicMaterial() const {
  return _graphicImage ? _graphicImage->material : nullptr;
}

void UIButtonPro::SetButtonGraphicMaterial(const std::shared_ptr<engine::Material>& material) {
  if (_graphicImage && _graphicImage->material != material) {
    _graphicImage->material = material;
  }
}

void UIButtonPro::OnStart() { _mScale.Take(*TweenTarget()); }

void UIButtonPro::OnPointerDown(engine::PointerEventData&) { _mScale.Press(*TweenTarget(), _pressed, _pressedDuration); }

void UIButtonPro::OnPointerUp(engine::PointerEventData&) { _mScale.Release(*TweenTarget(), _relesedDuration); }

// Leaving the button releases it too, or a pointer dragged off would leave it scaled down.
void UIButtonPro::OnPointerExit(engine::PointerEventData&) { _mScale.Release(*TweenTarget(), _relesedDuration); }

void UIButtonPro::OnPointerClick(engine::PointerEventData& data) {
  if (data.button != 0 || !isActive() || !enabled || !m_Interactable) {
    return;
  }
  // A handler may destroy this button, for example by closing its dialog; the members read below
  // would then be gone.
  engine::Ref<UIButtonPro> self(this);
  onClick.Invoke();
  if (!self) {
    return;
  }
  std::shared_ptr<const engine::AudioClip> clip;
  // The override flag decides alone: when its clip is missing, the default click is not used
  // instead.
  if (isOverrideClickAudio) {
    clip = _overrideClickAudio.asset();
  } else if (const auto audio = UIConfigService::Instance().AudioSetting()) {
    clip = audio->ButtonClick();
  }
  if (clip) {
    AudioService::Instance().PlaySound(clip, 1.0f);
  }
}

}  // namespace game
