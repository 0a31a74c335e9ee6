#include "engine/ui/Camera.h"

#include "engine/scene/SceneQueries.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Transform.h"

namespace engine {

Camera* Camera::main() { return FindInScenes<Camera>().Get(); }

float Camera::pixelsPerUnit() const {
  return orthographicSize > 0 ? static_cast<float>(Screen::height()) / (2.0f * orthographicSize) : 1.0f;
}

Matrix4x4 Camera::WorldToScreenFor(const Vector3& camera, float size) {
  const float ppu = size > 0 ? static_cast<float>(Screen::height()) / (2.0f * size) : 1.0f;
  Matrix4x4 m = Matrix4x4::Scale({ppu, ppu, 1.0f});
  m.m[12] = -camera.x * ppu + static_cast<float>(Screen::width()) * 0.5f;
  m.m[13] = -camera.y * ppu + static_cast<float>(Screen::height()) * 0.5f;
  m.m[14] = -camera.z;
  return m;
}

Matrix4x4 Camera::DefaultWorldToScreen() { return WorldToScreenFor(Vector3::zero(), kDefaultOrthographicSize); }

Matrix4x4 Camera::worldToScreenMatrix() const {
  const Transform* t = Transform::Find(sceneObject());
  return WorldToScreenFor(t ? t->position() : Vector3::zero(), orthographicSize);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const { return worldToScreenMatrix().MultiplyPoint(world); }

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  const Vector3 w = worldToScreenMatrix().Inverse().MultiplyPoint({screen.x, screen.y, 0.0f});
  return {w.x, w.y, screen.z};
}

}  // namespace engine
