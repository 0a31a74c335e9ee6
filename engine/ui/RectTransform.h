#pragma once

#include <array>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Transform.h"

namespace engine {

// A transform with a rectangle placed in its parent's rectangle. The anchors are fractions of
// the parent rectangle; the pivot is the fraction of its own rectangle it turns and scales
// about and that the anchored position places. Units are canvas pixels.
//   size            = parent size * (anchorMax - anchorMin) + sizeDelta
//   local position  = parent rect min + parent size * lerp(anchorMin, anchorMax, pivot) + anchoredPosition
//   local rect      = (-pivot * size, size)
// A parent without a rectangle counts as a rectangle of size zero at its origin.
class RectTransform final : public Transform {
 public:
  enum class Axis { Horizontal, Vertical };

  // The object's rect transform, added when it has no transform yet; null when it already
  // has a plain one.
  static Ref<RectTransform> Of(SceneObject& object);

  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition;
  Vector2 sizeDelta{100.0f, 100.0f};

  void CopyStateFrom(const Component& original) override;

  Vector3 localPosition() const override;
  void SetLocalPosition(const Vector3& position) override;

  Rect rect() const;
  // The rectangle and the local matrix for a given parent rectangle: a walk down the tree that
  // carries it along works out each rectangle once, where rect() works out every ancestor's.
  Rect RectIn(const Rect& parentRect) const;
  Matrix4x4 LocalMatrixIn(const Rect& parentRect) const;
  Vector2 size() const { return rect().size(); }
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  void SetSize(Vector2 size);
  // Anchors and sizeDelta set so the rectangle fills its parent with the given insets.
  void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

  // Corners in world space: bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetWorldCorners() const;
  // The axis-aligned world rectangle around the corners.
  Rect worldRect() const;
  // The parent's rectangle, or an empty one.
  Rect parentRect() const;
  bool ContainsLocalPoint(Vector2 local) const;

 private:
  Vector3 LocalPositionIn(const Rect& parentRect) const;
  // The parent's rect transform, kept while the parent object stays the same.
  const RectTransform* parentRectTransform() const;
  mutable const SceneObject* keptParentObject_ = nullptr;
  mutable Ref<RectTransform> keptParent_;
};

}  // namespace engine
