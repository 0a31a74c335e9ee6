/*
 * Converts points and rectangles between an object's local space, the world and screen pixels.
 * WorldToScreen picks the camera through the object's root canvas, and the other conversions build
 * on its matrix. The ScreenRect overloads lead into the last one, so a caller that already holds a
 * matrix can skip the camera lookup.
 */
#include "engine/ui/CanvasSpace.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Matrix4x4 CanvasSpace::WorldToScreen(const SceneObject& object) {
  const Camera* cam = nullptr;
  bool underCanvas = false;
  // The walk starts at the object itself, so a root canvas is seen through its own camera.
  for (SceneObject* up = const_cast<SceneObject*>(&object); up != nullptr; up = up->parent().Get()) {
    if (Ref<Canvas> c = up->GetComponent<Canvas>(); c && c->isRootCanvas()) {
      cam = c->camera();
      underCanvas = true;
    }
  }
  if (!underCanvas) {
    cam = Camera::main();
  }
  return cam ? cam->worldToScreenMatrix() : Camera::DefaultWorldToScreen();
}

std::optional<Vector2> CanvasSpace::ScreenToLocal(const RectTransform& rect, Vector2 screen) {
  const Matrix4x4 toScreen = WorldToScreen(rect.sceneObject()) * rect.localToWorldMatrix();
  // A scale of zero on one axis makes the determinant 0, and such a matrix has no inverse.
  if (std::fabs(toScreen.Determinant3x3()) < 1e-12f) {
    return std::nullopt;
  }
  return toScreen.Inverse().MultiplyPoint({screen.x, screen.y, 0}).xy();
}

Rect CanvasSpace::ScreenRect(const RectTransform& rect) { return ScreenRect(rect, WorldToScreen(rect.sceneObject())); }

Rect CanvasSpace::ScreenRect(const RectTransform& rect, const Matrix4x4& toScreen) {
  return ScreenRect(rect.rect(), toScreen * rect.localToWorldMatrix());
}

Rect CanvasSpace::ScreenRect(const Rect& local, const Matrix4x4& toScreen) {
  // All four corners count, since any of them can be the extreme once the rectangle is turned: a
  // 100 by 100 square turned 45 degrees needs a box about 141 wide.
  const Vector3 corners[4] = {{local.xMin(), local.yMin(), 0}, {local.xMin(), local.yMax(), 0},
                              {local.xMax(), local.yMax(), 0}, {local.xMax(), local.yMin(), 0}};
  // Starting from a corner and not from zero keeps the screen origin out of the box.
  Vector2 lo = toScreen.MultiplyPoint(corners[0]).xy(), hi = lo;
  for (const Vector3& c : corners) {
    const Vector2 p = toScreen.MultiplyPoint(c).xy();
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
}

Vector2 CanvasSpace::WorldToScreenPoint(const SceneObject& object, const Vector3& world) {
  return WorldToScreen(object).MultiplyPoint(world).xy();
}

}  // namespace engine
