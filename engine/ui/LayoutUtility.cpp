/*
 * Finds out how large an object wants to be along one axis by trying its components in a fixed
 * order and stopping at the first that gives an answer.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

float LayoutUtility::GetPreferredSize(RectTransform& rect, int axis) {
  SceneObject& object = rect.sceneObject();
  if (Ref<LayoutElement> e = object.GetComponent<LayoutElement>()) {
    const float v = axis == 0 ? e->preferredWidth : e->preferredHeight;
    // A negative override counts as unset for that axis alone: a width of 200 with a height of -1
    // fixes the width and leaves the height to the group, text or image below.
    if (v >= 0.0f) {
      return v;
    }
  }
  if (Ref<LayoutGroup> g = object.GetComponent<LayoutGroup>()) {
    const Vector2 preferred = g->PreferredSizeInPass();
    return axis == 0 ? preferred.x : preferred.y;
  }
  if (Ref<Text> t = object.GetComponent<Text>()) {
    return axis == 0 ? t->preferredWidth() : t->preferredHeight();
  }
  if (Ref<Image> i = object.GetComponent<Image>(); i && i->sprite) {
    return axis == 0 ? i->sprite->rect.width : i->sprite->rect.height;
  }
  return 0.0f;
}

}  // namespace engine
