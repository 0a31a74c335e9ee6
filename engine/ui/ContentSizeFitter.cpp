/*
 * Two components that write their own rectangle's size, one from its content's preferred size and
 * one from a width-to-height ratio. Each Apply works from the sizes at the time of the call and
 * does nothing without a rectangle.
 */
#include "engine/ui/ContentSizeFitter.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Apply() {
  RectTransform* rt = RectTransform::Of(sceneObject()).Get();
  if (!rt) {
    return;
  }
  if (horizontalFit == FitMode::PreferredSize) {
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, LayoutUtility::GetPreferredSize(*rt, 0));
  }
  // The width is already written by now, so a preferred height that depends on it is measured
  // against the new one.
  if (verticalFit == FitMode::PreferredSize) {
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, LayoutUtility::GetPreferredSize(*rt, 1));
  }
}

void AspectRatioFitter::Apply() {
  RectTransform* rt = RectTransform::Of(sceneObject()).Get();
  // Written so that NaN fails too; an infinite ratio would write infinite or zero sizes.
  if (!rt || !(aspectRatio > 0.0f) || !std::isfinite(aspectRatio)) {
    return;
  }
  const Vector2 size = rt->rect().size();
  const Vector2 parent = rt->parentRect().size();
  switch (aspectMode) {
    case AspectMode::None:
      break;
    case AspectMode::WidthControlsHeight:
      rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.x / aspectRatio);
      break;
    case AspectMode::HeightControlsWidth:
      rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.y * aspectRatio);
      break;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: {
      const bool fit = aspectMode == AspectMode::FitInParent;
      // In a 400 by 300 parent with ratio 2, full width needs a height of 200, which fits:
      // FitInParent takes 400 by 200, while EnvelopeParent flips the choice and takes 600 by 300.
      const bool widthBound = (parent.x / aspectRatio <= parent.y) == fit;
      const Vector2 target = widthBound ? Vector2{parent.x, parent.x / aspectRatio} : Vector2{parent.y * aspectRatio, parent.y};
      // Anchors at one point make sizeDelta the full size, and the zero position puts the pivot on
      // the parent's centre.
      rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
      rt->anchoredPosition = {};
      rt->sizeDelta = target;
      break;
    }
  }
}

}  // namespace engine
