/*
 * Derives a rectangle and a local position from anchors, pivot, anchoredPosition and sizeDelta
 * each time they are asked for, so a change to a parent reaches its children without any update
 * step. rect() climbs through the ancestors by way of parentRect(), while RectIn and
 * LocalPositionIn hold the actual arithmetic for a given parent rectangle. The setters work
 * backwards from a wanted size or position to the stored fields.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/CopyMembers.h"

namespace engine {

Ref<RectTransform> RectTransform::Of(SceneObject& object) {
  if (Transform* existing = Transform::Find(object)) {
    return Ref<RectTransform>(dynamic_cast<RectTransform*>(existing));
  }
  return object.AddComponent<RectTransform>();
}

const RectTransform* RectTransform::parentRectTransform() const {
  const SceneObject* parentObject = sceneObject().parent().Get();
  if (parentObject == nullptr) {
    return nullptr;
  }
  // keptParentObject_ is only compared, never dereferenced. The handle must also be alive, which
  // covers a parent whose transform has been destroyed since the last call.
  if (parentObject == keptParentObject_) {
    if (const RectTransform* kept = keptParent_.Get()) {
      return kept;
    }
  }
  keptParentObject_ = parentObject;
  keptParent_ = Ref<RectTransform>(dynamic_cast<RectTransform*>(Transform::Find(*parentObject)));
  return keptParent_.Get();
}

Rect RectTransform::parentRect() const {
  const RectTransform* parent = parentRectTransform();
  return parent ? parent->rect() : Rect();
}

Rect RectTransform::rect() const { return RectIn(parentRect()); }

Rect RectTransform::RectIn(const Rect& p) const {
  // In a parent 800 wide, anchors 0 and 1 with a sizeDelta of -40 give a width of 760; a pivot of
  // 0.5 then puts the left edge at -380.
  const Vector2 size{p.width * (anchorMax.x - anchorMin.x) + sizeDelta.x, p.height * (anchorMax.y - anchorMin.y) + sizeDelta.y};
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vector3 RectTransform::localPosition() const { return LocalPositionIn(parentRect()); }

Matrix4x4 RectTransform::LocalMatrixIn(const Rect& parentRect) const {
  return Matrix4x4::TRS(LocalPositionIn(parentRect), localRotation(), localScale());
}

Vector3 RectTransform::LocalPositionIn(const Rect& p) const {
  const float ax = anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x;
  const float ay = anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y;
  return {p.x + p.width * ax + anchoredPosition.x, p.y + p.height * ay + anchoredPosition.y, localPosition_.z};
}

void RectTransform::SetLocalPosition(const Vector3& position) {
  const Vector3 current = localPosition();
  // x and y are not stored but follow from the anchors, so the move is added to the offset: going
  // from 100 to 130 turns an anchoredPosition of 10 into 40. Only z is kept as given.
  anchoredPosition += Vector2{position.x - current.x, position.y - current.y};
  localPosition_.z = position.z;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const Rect p = parentRect();
  if (axis == Axis::Horizontal) {
    // RectIn solved for sizeDelta. The result holds for the parent's present size; with spread
    // anchors the rectangle still changes when the parent does.
    sizeDelta.x = size - p.width * (anchorMax.x - anchorMin.x);
  } else {
    sizeDelta.y = size - p.height * (anchorMax.y - anchorMin.y);
  }
}

void RectTransform::SetSize(Vector2 size) {
  SetSizeWithCurrentAnchors(Axis::Horizontal, size.x);
  SetSizeWithCurrentAnchors(Axis::Vertical, size.y);
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  // Insets of 10 left and 30 right with a centred pivot give a sizeDelta of -40 and an x of -10.
  sizeDelta = {-(left + right), -(bottom + top)};
  // With a pivot p the rectangle's origin moves by left*(1-p) - right*p; same for y.
  anchoredPosition = {left * (1.0f - pivot.x) - right * pivot.x, bottom * (1.0f - pivot.y) - top * pivot.y};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  const Rect r = rect();
  const Matrix4x4 m = localToWorldMatrix();
  return {m.MultiplyPoint({r.xMin(), r.yMin(), 0}), m.MultiplyPoint({r.xMin(), r.yMax(), 0}),
          m.MultiplyPoint({r.xMax(), r.yMax(), 0}), m.MultiplyPoint({r.xMax(), r.yMin(), 0})};
}

Rect RectTransform::worldRect() const {
  const auto c = GetWorldCorners();
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  // Rotation or a negative scale can put any corner at an extreme, so all four are compared.
  for (const Vector3& v : c) {
    x0 = std::min(x0, v.x);
    x1 = std::max(x1, v.x);
    y0 = std::min(y0, v.y);
    y1 = std::max(y1, v.y);
  }
  return Rect::MinMax(x0, y0, x1, y1);
}

bool RectTransform::ContainsLocalPoint(Vector2 local) const {
  const Rect r = rect();
  // All edges count as inside, so a point on the border shared by two neighbours hits both.
  return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

void RectTransform::CopyStateFrom(const Component& original) {
  Transform::CopyStateFrom(original);
  // The kept parent is left out, so the copy looks up its own.
  CopyMembers(*this, original, &RectTransform::anchorMin, &RectTransform::anchorMax, &RectTransform::pivot,
              &RectTransform::anchoredPosition, &RectTransform::sizeDelta);
}

}  // namespace engine
