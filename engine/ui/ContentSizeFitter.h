#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/CopyMembers.h"

namespace engine {

// Sizes its own rectangle to what its content prefers (see LayoutUtility), when asked.
class ContentSizeFitter : public Component {
 public:
  enum class FitMode { Unconstrained, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void Apply();
  void CopyStateFrom(const Component& original) override {
    CopyMembers(*this, original, &ContentSizeFitter::horizontalFit, &ContentSizeFitter::verticalFit);
  }
};

// Keeps its rectangle at an aspect ratio (width / height), when asked.
class AspectRatioFitter : public Component {
 public:
  enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };
  AspectMode aspectMode = AspectMode::None;
  float aspectRatio = 1.0f;

  void Apply();
  void CopyStateFrom(const Component& original) override {
    CopyMembers(*this, original, &AspectRatioFitter::aspectMode, &AspectRatioFitter::aspectRatio);
  }
};

}  // namespace engine
