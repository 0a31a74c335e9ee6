/*
 * Keeps a target value and a shown value apart: setting progress moves the target, and each
 * frame's update moves the shown value part of the way and redraws it. Creation must come first,
 * since it stores the full size that drawing scales from.
 */
#include "game/ui/widgets/ProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Time.h"
#include "engine/core/Log.h"

namespace game {

void ProgressBar::OnCreate() {
  if (!progressBar) {
    engine::Log::Error("[ProgressBar] progressBar Image must be set in the inspector");
    return;
  }
  _progressBarRect = engine::RectTransform::Of(progressBar->sceneObject());
  const engine::Vector2 size = _progressBarRect->size();
  _width = size.x;
  _height = size.y;
}

void ProgressBar::SetProgress(float progress, bool animate) {
  if (!progressBar || std::abs(_progress - progress) < SameTarget) {
    return;
  }
  _progress = std::clamp(progress, 0.0f, 1.0f);
  if (!animate) {
    _displayProgress = _progress;
    Draw(_displayProgress);
  }
}

void ProgressBar::OnUpdate() {
  // A negative target means none has been set yet, so the bar keeps the look it was laid out with.
  if (!progressBar || _progress < 0 || std::abs(_displayProgress - _progress) < animation_thredhold) {
    return;
  }
  // At speed 5 a 0.1 s frame closes half the gap: 0 goes to 0.5, then 0.75. The cap of 1 keeps a
  // long frame from overshooting.
  _displayProgress += (_progress - _displayProgress) * std::min(1.0f, engine::Time::deltaTime() * _animationSpeed);
  Draw(_displayProgress);
}

void ProgressBar::Draw(float value) {
  if (progressBar->type == engine::Image::Type::Filled) {
    progressBar->fillAmount = value;
    return;
  }
  _progressBarRect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, _width * value);
  // Restores the full height first, so a bar that was shrunk regains it once the value rises.
  _progressBarRect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, _height);
  if (value <= _minProgressValue && _verticalShrink) {
    _progressBarRect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, _height * (_shrinkFactor + value));
  }
}

engine::Vector3 ProgressBar::GetPositionAtT(float t) const {
  if (!_progressBarRect) {
    return {};
  }
  const engine::Rect rect = _progressBarRect->rect();
  const engine::Vector3 leftCentre = _progressBarRect->TransformPoint({rect.x, rect.y + rect.height / 2, 0});
  // Measures along the full width, not the currently drawn one.
  return leftCentre + _progressBarRect->TransformVector({_width, 0, 0}) * t;
}

}  // namespace game
