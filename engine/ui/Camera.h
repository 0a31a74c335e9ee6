#pragma once

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/ui/CopyMembers.h"

namespace engine {

// An orthographic camera looking down -z at its object's x and y.
// World units: orthographicSize is half the screen's height, and 5 makes the 1920-pixel
// reference screen 10 world units tall (192 pixels a unit), the scale the map's speeds and
// distances are written in. Screen points are reference pixels, y up (see Screen).
class Camera : public Component {
 public:
  static constexpr float kDefaultOrthographicSize = 5.0f;

  float orthographicSize = kDefaultOrthographicSize;
  Color backgroundColor = Color::black();

  void CopyStateFrom(const Component& original) override {
    CopyMembers(*this, original, &Camera::orthographicSize, &Camera::backgroundColor);
  }

  // The first active camera of the loaded scenes; null when there is none. Kept until a
  // camera is enabled or disabled, so a frame does not search the scenes for it.
  static Camera* main();

  // Screen pixels per world unit.
  float pixelsPerUnit() const;
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  // The z of the screen point is kept as the world z.
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Matrix4x4 worldToScreenMatrix() const;

  // The same conversions for a camera at the origin with the default size, used when a scene
  // has no camera.
  static Matrix4x4 DefaultWorldToScreen();
  static Matrix4x4 WorldToScreenFor(const Vector3& cameraPosition, float orthographicSize);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
