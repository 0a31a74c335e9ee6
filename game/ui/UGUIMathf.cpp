/*
 * Measures a rectangle with its descendants by walking the tree and widening one min/max box,
 * which is then turned into centre and size.
 */
#include "game/ui/UGUIMathf.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace game {
namespace {

// Can widen the box but not shrink it, so the caller seeds it. A child without a RectTransform is
// skipped together with its whole subtree.
void Grow(const engine::RectTransform& rect, engine::Vector3& min, engine::Vector3& max) {
  for (const engine::Vector3& corner : rect.GetWorldCorners()) {
    min = {std::min(min.x, corner.x), std::min(min.y, corner.y), std::min(min.z, corner.z)};
    max = {std::max(max.x, corner.x), std::max(max.y, corner.y), std::max(max.z, corner.z)};
  }
  for (std::size_t i = 0; i < rect.sceneObject().childCount(); ++i) {
    engine::Ref<engine::SceneObject> child = rect.sceneObject().GetChild(i);
    if (engine::Ref<engine::RectTransform> childRect = child ? child->GetComponent<engine::RectTransform>() : nullptr) {
      Grow(*childRect, min, max);
    }
  }
}

}  // namespace

UIBounds UGUIMathf::calculateWorldBounds(const engine::RectTransform& content) {
  // Seeded from a real corner, as zeros would pull in the origin: x from 100 to 300 gives centre
  // 200, not 150.
  const engine::Vector3 first = content.GetWorldCorners()[0];
  engine::Vector3 min = first;
  engine::Vector3 max = first;
  Grow(content, min, max);
  return {{(min.x + max.x) / 2, (min.y + max.y) / 2, (min.z + max.z) / 2}, {max.x - min.x, max.y - min.y, max.z - min.z}};
}

}  // namespace game
