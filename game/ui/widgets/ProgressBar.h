#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

// A bar whose shown value eases toward its target: a stretched image's width (and, nearly
// empty, its height), or a filled image's fill amount.
class ProgressBar : public engine::Component {
 public:
  // Closer than this the shown value stops moving.
  static constexpr float animation_thredhold = 0.002f;
  // Targets closer than this to the current one change nothing.
  static constexpr float SameTarget = 0.0001f;

  void SetProgress(float progress, bool animate);
  float progress() const { return _progress; }
  float DisplayProgress() const { return _displayProgress; }
  // The world point at fraction t along the bar, from its left edge at its vertical centre.
  engine::Vector3 GetPositionAtT(float t) const;

  engine::Ref<engine::Image> progressBar;
  float _minProgressValue = 0;
  float _shrinkFactor = 0;
  bool _verticalShrink = false;
  float _animationSpeed = 5;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void Draw(float value);

  float _progress = -1;
  float _displayProgress = 0;
  engine::Ref<engine::RectTransform> _progressBarRect;
  float _width = 0;
  float _height = 0;
};

}  // namespace game
