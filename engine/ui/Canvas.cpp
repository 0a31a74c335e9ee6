/*
 * Finds the root canvas of a hierarchy and fits it to its camera's view. FitToScreen leaves nested
 * canvases untouched; it gives a root the screen's pixel size, then scales and moves it to cover
 * what the camera shows.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CopyMembers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace engine {

void Canvas::OnCreate() { RectTransform::Of(sceneObject()); }

bool Canvas::isRootCanvas() const {
  for (SceneObject* up = sceneObject().parent().Get(); up != nullptr; up = up->parent().Get()) {
    if (up->GetComponent<Canvas>()) {
      return false;
    }
  }
  return true;
}

Canvas* Canvas::rootCanvas() {
  Canvas* root = this;
  for (SceneObject* up = sceneObject().parent().Get(); up != nullptr; up = up->parent().Get()) {
    if (Ref<Canvas> c = up->GetComponent<Canvas>()) {
      // Keeps climbing after a match, so the topmost canvas wins.
      root = c.Get();
    }
  }
  return root;
}

Camera* Canvas::camera() const { return worldCamera ? worldCamera.Get() : Camera::main(); }

void Canvas::FitToScreen() {
  if (!isRootCanvas()) {
    return;
  }
  Ref<RectTransform> rt = RectTransform::Of(sceneObject());
  if (!rt) {
    return;
  }
  const Camera* cam = camera();
  const float size = cam ? cam->orthographicSize : Camera::kDefaultOrthographicSize;
  const float ppu = static_cast<float>(Screen::height()) / (2.0f * size);
  // With both anchors at one point, sizeDelta is the whole size and not an addition to the
  // parent's.
  rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
  rt->sizeDelta = {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  // On a screen 1920 high with size 5, ppu is 192, so 1920 canvas units become 10 world units, the
  // height the camera sees.
  rt->SetLocalScale({1.0f / ppu, 1.0f / ppu, 1.0f / ppu});
  rt->SetLocalEulerAngles({0, 0, 0});
  const Transform* camTransform = cam ? Transform::Find(cam->sceneObject()) : nullptr;
  const Vector3 at = camTransform ? camTransform->position() : Vector3::zero();
  rt->SetPosition({at.x, at.y, 0.0f});
}

void Canvas::CopyStateFrom(const Component& original) {
  CopyMembers(*this, original, &Canvas::sortingLayerName, &Canvas::sortingOrder, &Canvas::overrideSorting,
              &Canvas::worldCamera);
}

// CopyStateFrom copies this reference as it stands, so it still names the original's camera until
// it is mapped here.
void Canvas::MapReferences(const CloneMap& copies) { worldCamera = copies.Map(worldCamera); }

}  // namespace engine
