#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Component;
class Graphic;
class RectTransform;
class Transform;

// Tweens of scene objects. Each belongs to its component: it waits while the component is
// inactive (a hidden dialog holds its animations) and dies with it. The component is the
// tween's target, so TweenManager::Kill(&component) stops them.
class ObjectTweens {
 public:
  static Tween Move(Transform& t, const Vector3& world, float seconds);
  static Tween LocalMove(Transform& t, const Vector3& local, float seconds);
  static Tween AnchorPos(RectTransform& t, const Vector2& anchored, float seconds);
  static Tween Scale(Transform& t, const Vector3& scale, float seconds);
  static Tween Scale(Transform& t, float uniform, float seconds) { return Scale(t, Vector3(uniform, uniform, uniform), seconds); }
  // Absolute rotations turn the short way round on each axis; relative ones turn by exactly
  // the given degrees (past 360 too).
  static Tween LocalRotate(Transform& t, const Vector3& euler, float seconds, bool relative = false);
  static Tween Color(Graphic& g, const engine::Color& color, float seconds);
  static Tween Fade(Graphic& g, float alpha, float seconds);
  static Tween Fade(CanvasGroup& g, float alpha, float seconds);

  // Ties a tween to a component's life and activity.
  static Tween& Link(Tween& tween, Component& owner);
};

}  // namespace engine
