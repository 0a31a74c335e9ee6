/*
 * Builds tweens that read and write one property of a component through weak handles. Most go
 * through Make, which wraps a getter and a setter and then calls Link to tie the tween to its
 * component; LocalRotate builds its own because absolute angles need their target adjusted first.
 */
#include "engine/ui/ObjectTweens.h"

#include <cmath>

#include "engine/scene/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Transform.h"

namespace engine {

namespace {

// Gives an end value rather than a difference, and it may lie outside 0..360: from 350 to 10 the
// difference of -340 becomes 20, so the result is 370.
float ShortestTo(float from, float to) {
  float d = std::fmod(to - from, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d < -180.0f) d += 360.0f;
  return from + d;
}

// Getter and setter through a weak handle: once the component is gone they do nothing.
template <class C, class T, class Get, class Set>
Tween Make(C& component, T end, float seconds, Get get, Set set) {
  Ref<C> ref(&component);
  Tween t = Tweens::To<T>([ref, get] { return ref ? get(*ref) : T{}; },
                          [ref, set](const T& v) {
                            if (ref) set(*ref, v);
                          },
                          end, seconds);
  return ObjectTweens::Link(t, component);
}

}  // namespace

Tween& ObjectTweens::Link(Tween& tween, Component& owner) {
  Ref<Component> ref(&owner);
  // The handle is tested before isActive is asked, since the tween can outlive its owner and this
  // callback must still be able to answer.
  tween.SetTarget(&owner).SetLink([ref] {
    if (!ref) return TweenLink::Destroyed;
    return ref->isActive() ? TweenLink::Active : TweenLink::Inactive;
  });
  return tween;
}

Tween ObjectTweens::Move(Transform& t, const Vector3& world, float seconds) {
  return Make(t, world, seconds, [](Transform& x) { return x.position(); }, [](Transform& x, const Vector3& v) { x.SetPosition(v); });
}

Tween ObjectTweens::LocalMove(Transform& t, const Vector3& local, float seconds) {
  return Make(t, local, seconds, [](Transform& x) { return x.localPosition(); },
              [](Transform& x, const Vector3& v) { x.SetLocalPosition(v); });
}

Tween ObjectTweens::AnchorPos(RectTransform& t, const Vector2& anchored, float seconds) {
  // Animates the offset from the anchors, so the rectangle still follows its parent if that is
  // resized meanwhile.
  return Make(t, anchored, seconds, [](RectTransform& x) { return x.anchoredPosition; },
              [](RectTransform& x, const Vector2& v) { x.anchoredPosition = v; });
}

Tween ObjectTweens::Scale(Transform& t, const Vector3& scale, float seconds) {
  return Make(t, scale, seconds, [](Transform& x) { return x.localScale(); }, [](Transform& x, const Vector3& v) { x.SetLocalScale(v); });
}

Tween ObjectTweens::LocalRotate(Transform& t, const Vector3& euler, float seconds, bool relative) {
  Ref<Transform> ref(&t);
  auto get = [ref] { return ref ? ref->localEulerAngles() : Vector3{}; };
  auto set = [ref](const Vector3& v) {
    if (ref) ref->SetLocalEulerAngles(v);
  };
  // A relative angle must not go through ShortestTo, which would reduce a turn of 720 to none. The
  // absolute target depends on the starting angles, so it is worked out in a callback that
  // receives both ends.
  Tween tween = relative ? Tweens::To<Vector3>(get, set, euler, seconds).SetRelative()
                         : Tweens::ToAdjusted<Vector3>(get, set, euler, seconds, [](const Vector3& from, const Vector3& to) {
                             return Vector3(ShortestTo(from.x, to.x), ShortestTo(from.y, to.y), ShortestTo(from.z, to.z));
                           });
  return Link(tween, t);
}

Tween ObjectTweens::Color(Graphic& g, const engine::Color& color, float seconds) {
  // Writes alpha along with the other channels, so it competes with a Fade running on the same
  // graphic. The type is spelled engine::Color because plain Color names this method inside the
  // class.
  return Make(g, color, seconds, [](Graphic& x) { return x.color; }, [](Graphic& x, const engine::Color& v) { x.color = v; });
}

Tween ObjectTweens::Fade(Graphic& g, float alpha, float seconds) {
  // Touches alpha alone, leaving red, green and blue free for other code to change while the fade
  // runs.
  return Make(g, alpha, seconds, [](Graphic& x) { return x.color.a; }, [](Graphic& x, const float& v) { x.color.a = v; });
}

Tween ObjectTweens::Fade(CanvasGroup& g, float alpha, float seconds) {
  return Make(g, alpha, seconds, [](CanvasGroup& x) { return x.alpha; }, [](CanvasGroup& x, const float& v) { x.alpha = v; });
}

}  // namespace engine
