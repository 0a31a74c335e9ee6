/*
 * Finds and keeps the graphic's rectangle, tests hits against it and copies the drawing settings
 * from another component.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CopyMembers.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::OnCreate() { rectTransform_ = RectTransform::Of(sceneObject()); }

RectTransform* Graphic::rectTransform() const {
  if (RectTransform* kept = rectTransform_.Get()) {
    return kept;
  }
  // The kept reference is empty, so search again; if nothing turns up, the next call repeats the
  // search.
  rectTransform_ = RectTransform::Of(sceneObject());
  return rectTransform_.Get();
}

bool Graphic::HitsLocalPoint(Vector2 local) const {
  const RectTransform* rt = rectTransform();
  return rt != nullptr && rt->ContainsLocalPoint(local);
}

void Graphic::CopyStateFrom(const Component& original) {
  CopyMembers(*this, original, &Graphic::color, &Graphic::raycastTarget, &Graphic::enabled, &Graphic::material);
}

}  // namespace engine
