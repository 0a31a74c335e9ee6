/*
 * Writes one animated value into the matching part of a scene object. The property name is split
 * at its dot into a head, which picks the target, and a letter, which picks the axis or channel.
 * Animator calls this for each curve of a clip on every applied frame.
 */
#include "engine/anim/AnimatedProperty.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

float& Axis(Vector3& v, char axis) { return axis == 'x' ? v.x : axis == 'y' ? v.y : v.z; }
float& Axis2(Vector2& v, char axis) { return axis == 'x' ? v.x : v.y; }

}  // namespace

// "localPosition.y" gives the head "localPosition" and axis 'y'. Without a dot the whole name is
// the head and the axis falls back to 'x'.
void ApplyAnimatedProperty(SceneObject& object, const std::string& property, float value) {
  const std::size_t dot = property.find('.');
  const std::string_view head = std::string_view(property).substr(0, dot);
  const char axis = dot != std::string::npos && dot + 1 < property.size() ? property[dot + 1] : 'x';
  if (head == "active") {
    // Curves can pass through values between 0 and 1; from 0.5 up the object counts as active.
    object.SetActive(value >= 0.5f);
    return;
  }
  if (head == "alpha") {
    // An object without the component is skipped silently; the warning below is for names alone.
    if (Ref<CanvasGroup> g = object.GetComponent<CanvasGroup>()) g->alpha = value;
    return;
  }
  if (head == "color") {
    if (Ref<Graphic> g = object.GetComponent<Graphic>()) {
      // Letters other than r, g and b select alpha.
      float* channel = axis == 'r' ? &g->color.r : axis == 'g' ? &g->color.g : axis == 'b' ? &g->color.b : &g->color.a;
      *channel = value;
    }
    return;
  }
  Ref<Transform> t = Transform::Of(object);
  if (head == "localPosition") {
    // Read, change one axis, write back: the other two axes keep their values.
    Vector3 p = t->localPosition();
    Axis(p, axis) = value;
    t->SetLocalPosition(p);
  } else if (head == "localScale") {
    Vector3 s = t->localScale();
    Axis(s, axis) = value;
    t->SetLocalScale(s);
  } else if (head == "localEulerAngles") {
    Vector3 e = t->localEulerAngles();
    Axis(e, axis) = value;
    t->SetLocalEulerAngles(e);
  } else if (auto* rt = dynamic_cast<RectTransform*>(t.Get()); rt && head == "anchoredPosition") {
    Axis2(rt->anchoredPosition, axis) = value;
  } else if (rt && head == "sizeDelta") {
    Axis2(rt->sizeDelta, axis) = value;
  } else {
    // Shared by all objects, so a bad name in a running clip does not log every frame.
    static std::set<std::string> told;
    if (told.insert(property).second) {
      Log::Warning("[Animator] unknown property " + property);
    }
  }
}


}  // namespace engine
