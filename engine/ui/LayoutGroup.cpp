/*
 * Picks the children a group arranges, places them and reuses the measured size within a layout
 * pass. PreferredSizeInPass runs CalculateLayout, which leaves its result in preferred_.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CopyMembers.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::vector<Ref<RectTransform>> LayoutGroup::LayoutChildren() const {
  std::vector<Ref<RectTransform>> children;
  const SceneObject& self = sceneObject();
  for (std::size_t i = 0; i < self.childCount(); ++i) {
    Ref<SceneObject> child = self.GetChild(i);
    if (!child || !child->activeSelf()) {
      continue;
    }
    if (Ref<LayoutElement> e = child->GetComponent<LayoutElement>(); e && e->ignoreLayout) {
      continue;
    }
    // A child with a plain transform has no rectangle to place, so it is left out.
    if (auto* rt = dynamic_cast<RectTransform*>(Transform::Find(*child))) {
      children.emplace_back(rt);
    }
  }
  return children;
}

Vector2 LayoutGroup::PreferredSizeInPass() {
  const LayoutPass pass;
  if (laidOutInPass_ != LayoutPass::current()) {
    // Marked first, so a layout that asks for its own size again reads the last one.
    laidOutInPass_ = LayoutPass::current();
    // The layout may end with this group destroyed, so the reference is checked before preferred_
    // is read.
    const Ref<LayoutGroup> self(this);
    CalculateLayout();
    if (!self) {
      return {};
    }
  }
  return preferred_;
}

RectTransform* LayoutGroup::Self() const { return RectTransform::Of(sceneObject()).Get(); }

void LayoutGroup::Place(RectTransform& child, float x, float y, float width, float height) {
  child.anchorMin = child.anchorMax = {0, 1};
  child.sizeDelta = {width, height};
  // y is measured down from the parent's top, but anchoredPosition runs up, hence the minus. With
  // pivot 0.5, x = 20 and width 100 give 70; y = 10 and height 40 give -30.
  child.anchoredPosition = {x + width * child.pivot.x, -(y + height * (1.0f - child.pivot.y))};
}

void LayoutGroup::CopyStateFrom(const Component& original) {
  CopyMembers(*this, original, &LayoutGroup::paddingLeft, &LayoutGroup::paddingRight, &LayoutGroup::paddingTop,
              &LayoutGroup::paddingBottom, &LayoutGroup::childAlignment);
}

}  // namespace engine
