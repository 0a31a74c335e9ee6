/*
 * Maps world points to screen pixels and back for an orthographic camera, and keeps the main
 * camera between searches. The conversions all take their scale and offset from WorldToScreenFor.
 * Enabling or disabling a camera raises a shared counter, which tells main() that its kept answer
 * is stale.
 */
#include "engine/ui/Camera.h"

#include <cstdint>

#include "engine/scene/SceneQueries.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Transform.h"

namespace engine {

namespace {
// Counts camera enables and disables; the kept main camera is good while it stays the same.
std::uint64_t gCameraChanges = 0;
// Starts at a value the counter does not hold, so the first call searches.
std::uint64_t gKeptAt = ~std::uint64_t{0};
Ref<Camera> gKept;
// Whether the last search found a camera, so that finding none is remembered too and not searched
// for again on each call.
bool gKeptOne = false;
}  // namespace

Camera* Camera::main() {
  Camera* kept = gKept.Get();
  // A kept camera that went away without a disable (a reset world) is searched for again.
  if (gKeptAt != gCameraChanges || (kept == nullptr) == gKeptOne || (kept && !kept->isActive())) {
    gKept = FindInScenes<Camera>();
    gKeptAt = gCameraChanges;
    kept = gKept.Get();
    gKeptOne = kept != nullptr;
  }
  return kept;
}

void Camera::OnEnable() { ++gCameraChanges; }
void Camera::OnDisable() { ++gCameraChanges; }

float Camera::pixelsPerUnit() const {
  return orthographicSize > 0 ? static_cast<float>(Screen::height()) / (2.0f * orthographicSize) : 1.0f;
}

Matrix4x4 Camera::WorldToScreenFor(const Vector3& camera, float size) {
  const float ppu = size > 0 ? static_cast<float>(Screen::height()) / (2.0f * size) : 1.0f;
  Matrix4x4 m = Matrix4x4::Scale({ppu, ppu, 1.0f});
  // Puts the camera's own position at mid-screen: at 192 pixels a unit, a camera at x 2 shifts by
  // -384, which cancels world x 2 and leaves half the width.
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
  // The matrix does not mix z into x or y, so 0 will do here.
  const Vector3 w = worldToScreenMatrix().Inverse().MultiplyPoint({screen.x, screen.y, 0.0f});
  return {w.x, w.y, screen.z};
}

}  // namespace engine
