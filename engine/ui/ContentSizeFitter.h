#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Sizes its own rectangle to what its content prefers (see LayoutUtility), when asked.
class ContentSizeFitter : public Component {
 public:
  enum class FitMode { Unconstrained, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void Apply();
};

// Keeps its rectangle at an aspect ratio (width / height), when asked.
class AspectRatioFitter : public Component {
 public:
  enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };
  AspectMode aspectMode = AspectMode::None;
  float aspectRatio = 1.0f;

  void Apply();
};

}  // namespace engine
