/*
 * Rebuilds an interface subtree object by object, parent first, so that each new object already
 * has its own parent to hang from. Every object gets its placement, then the state of its image,
 * raw image and text where the original has them, and then loses its raycast target. Copy finishes
 * by forcing the root active.
 */
#include "game/guide/GuideUiCopy.h"

#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

template <class T>
void CopyComponent(const engine::SceneObject& from, engine::SceneObject& to) {
  // Nothing is added when the original lacks the component; one already on the copy is reused, not
  // doubled.
  if (engine::Ref<T> original = from.GetComponent<T>()) {
    engine::Ref<T> copy = to.GetComponent<T>();
    if (!copy) {
      copy = to.AddComponent<T>();
    }
    copy->CopyStateFrom(*original);
  }
}

void CopyPlacement(const engine::SceneObject& from, engine::SceneObject& to) {
  if (engine::Ref<engine::RectTransform> rect = from.GetComponent<engine::RectTransform>()) {
    engine::RectTransform::Of(to)->CopyStateFrom(*rect);
  } else if (const engine::Transform* transform = engine::Transform::Find(from)) {
    engine::Transform::Of(to)->CopyStateFrom(*transform);
  }
}

void CopyGraphics(const engine::SceneObject& from, engine::SceneObject& to) {
  CopyPlacement(from, to);
  CopyComponent<engine::Image>(from, to);
  CopyComponent<engine::RawImage>(from, to);
  CopyComponent<engine::Text>(from, to);
  // The copy only shows; taps go to the guide's own hit area.
  for (std::size_t i = 0; i < to.componentCount(); ++i) {
    // Runs after the copying, because the copied state may bring the original's raycastTarget
    // along.
    if (auto* graphic = dynamic_cast<engine::Graphic*>(to.GetComponentAt(i).Get())) {
      graphic->raycastTarget = false;
    }
  }
}

engine::Ref<engine::SceneObject> CopyTree(const engine::SceneObject& original, const engine::Ref<engine::SceneObject>& parent) {
  engine::Ref<engine::SceneObject> copy = engine::SceneObject::Create(original.name(), parent);
  CopyGraphics(original, *copy);
  for (std::size_t i = 0; i < original.childCount(); ++i) {
    if (engine::Ref<engine::SceneObject> child = original.GetChild(i)) {
      CopyTree(*child, copy);
    }
  }
  // A child hidden in the original stays hidden in the copy; for the root, Copy overrides this
  // flag.
  copy->SetActive(original.activeSelf());
  return copy;
}

}  // namespace

engine::Ref<engine::SceneObject> GuideUiCopy::Copy(const engine::SceneObject& original, const engine::Ref<engine::SceneObject>& parent) {
  engine::Ref<engine::SceneObject> copy = CopyTree(original, parent);
  // The root shows even when the original is hidden for the guide.
  copy->SetActive(true);
  return copy;
}

}  // namespace game
