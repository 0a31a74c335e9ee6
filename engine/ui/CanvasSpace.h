#pragma once

#include <optional>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class SceneObject;
class RectTransform;

// Conversions between an object's spaces and the screen, through the camera of its root
// canvas (the main camera outside canvases, the default camera without one).
class CanvasSpace {
 public:
  static Matrix4x4 WorldToScreen(const SceneObject& object);
  // A screen point in a rectangle's local space; none when the rectangle is scaled to nothing.
  static std::optional<Vector2> ScreenToLocal(const RectTransform& rect, Vector2 screen);
  // The axis-aligned screen rectangle around a rectangle.
  static Rect ScreenRect(const RectTransform& rect);
  static Rect ScreenRect(const RectTransform& rect, const Matrix4x4& worldToScreen);
  static Rect ScreenRect(const Rect& local, const Matrix4x4& localToScreen);
  static Vector2 WorldToScreenPoint(const SceneObject& object, const Vector3& world);
};

}  // namespace engine
