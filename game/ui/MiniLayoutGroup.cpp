/*
 * Lays out children in a row or a column in two passes: ReSize adds up their sizes along the axis,
 * and ReLayoutChilds walks a running edge through them in child order. Both passes use the same
 * Counts test, so a child left out of the size leaves no gap in the layout either.
 */
#include "game/ui/MiniLayoutGroup.h"

#include <algorithm>

namespace game {
namespace {

template <class Visit>
void ForEachChild(engine::SceneObject& parent, Visit visit) {
  for (std::size_t i = 0; i < parent.childCount(); ++i) {
    if (engine::Ref<engine::SceneObject> child = parent.GetChild(i)) {
      visit(*child, *engine::RectTransform::Of(*child));
    }
  }
}

}  // namespace

// Looks the rectangle up on first use and keeps it for later calls.
engine::RectTransform& MiniLayoutGroup::Rect() {
  if (!_rectTransform) {
    _rectTransform = engine::RectTransform::Of(sceneObject());
  }
  return *_rectTransform;
}

void MiniHorizontalLayoutGroup::ReSize() {
  float width = 0.0f;
  int count = 0;
  ForEachChild(sceneObject(), [&](engine::SceneObject& child, engine::RectTransform& rect) {
    if (Counts(child)) {
      width += rect.size().x;
      ++count;
    }
  });
  // Spacing goes between children only: three of width 50 with spacing 10 need 170 plus padding.
  // The max keeps an empty row from subtracting a gap.
  width += _spacing * static_cast<float>(std::max(0, count - 1)) + static_cast<float>(_padding.left + _padding.right);
  const float height = Rect().size().y + static_cast<float>(_padding.top + _padding.bottom);
  Rect().SetSize({width, height});
}

void MiniHorizontalLayoutGroup::ReLayoutChilds(bool center) {
  if (sceneObject().childCount() == 0) {
    return;
  }
  // Starts at the inner left edge, measured from the centre: width 170 with left padding 10 gives
  // -75.
  float x = static_cast<float>(_padding.left) - Rect().size().x / 2;
  const float y = center ? 0.0f : Rect().localPosition().y;
  ForEachChild(sceneObject(), [&](engine::SceneObject& child, engine::RectTransform& rect) {
    if (Counts(child)) {
      const float width = rect.size().x;
      rect.SetLocalPosition({x + width * (1 - rect.pivot.x), y, 0});
      x += width + _spacing;
    }
  });
}

void MiniVerticalLayoutGroup::ReSize() {
  float height = 0.0f;
  int count = 0;
  ForEachChild(sceneObject(), [&](engine::SceneObject& child, engine::RectTransform& rect) {
    if (Counts(child)) {
      height += rect.size().y;
      ++count;
    }
  });
  height += _spacing * static_cast<float>(std::max(0, count - 1)) + static_cast<float>(_padding.top + _padding.bottom);
  const float width = Rect().size().x + static_cast<float>(_padding.left + _padding.right);
  Rect().SetSize({width, height});
}

void MiniVerticalLayoutGroup::ReLayoutChilds(bool center) {
  float y = Rect().size().y / 2;
  const float x = center ? 0.0f : Rect().localPosition().x;
  ForEachChild(sceneObject(), [&](engine::SceneObject& child, engine::RectTransform& rect) {
    if (Counts(child)) {
      const float height = rect.size().y;
      // Here y is the child's top edge, and the pivot lies (1 - pivot.y) of the height below it:
      // 30 for height 40 and pivot 0.25.
      rect.SetLocalPosition({x, y - height * (1 - rect.pivot.y), 0});
      y -= height + _spacing;
    }
  });
}

}  // namespace game
