#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace game {

// How views take copies from the object pool and give them back.
class ObjectPoolExtensions {
 public:
  using ObjectRef = engine::Ref<engine::SceneObject>;

  // A copy under the parent at the local origin, at a local position, or at a local position
  // and rotation; worldPositionStays keeps its world scale on re-parenting.
  static ObjectRef Spawn(const ObjectRef& prefab, const ObjectRef& parent, bool worldPositionStays);
  static ObjectRef Spawn(const ObjectRef& prefab, const ObjectRef& parent, const engine::Vector3& localPosition,
                         bool worldPositionStays);
  static ObjectRef Spawn(const ObjectRef& prefab, const ObjectRef& parent, const engine::Vector3& localPosition,
                         const engine::Quaternion& localRotation, bool worldPositionStays);
  // Gives a copy (or a component's object) back; true when it was destroyed instead.
  static bool Recycle(const ObjectRef& obj);
  static bool Recycle(const engine::Component& component);
  // Gives back every child: pooled copies leave at once, the others are destroyed at the end of
  // the frame.
  static void RecycleAllChild(engine::SceneObject& parent);
};

}  // namespace game
