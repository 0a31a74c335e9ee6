/*
 * Gives views short calls to the shared ObjectPool. The shorter Spawn overloads fill in a zero
 * position or identity rotation and end in the full one, which forwards to ObjectPool::Instance;
 * both Recycle overloads likewise end in one call. The pool object is looked up or made on first
 * use, so callers need no set-up, but a template is reused only once CreatePool has registered it.
 */
#include "game/core/ObjectPoolExtensions.h"

#include "game/core/ObjectPool.h"

namespace game {

ObjectPoolExtensions::ObjectRef ObjectPoolExtensions::Spawn(const ObjectRef& prefab, const ObjectRef& parent,
                                                            bool worldPositionStays) {
  return Spawn(prefab, parent, engine::Vector3::zero(), engine::Quaternion::identity(), worldPositionStays);
}

ObjectPoolExtensions::ObjectRef ObjectPoolExtensions::Spawn(const ObjectRef& prefab, const ObjectRef& parent,
                                                            const engine::Vector3& localPosition,
                                                            bool worldPositionStays) {
  return Spawn(prefab, parent, localPosition, engine::Quaternion::identity(), worldPositionStays);
}

ObjectPoolExtensions::ObjectRef ObjectPoolExtensions::Spawn(const ObjectRef& prefab, const ObjectRef& parent,
                                                            const engine::Vector3& localPosition,
                                                            const engine::Quaternion& localRotation,
                                                            bool worldPositionStays) {
  return ObjectPool::Instance().Spawn(prefab, parent, localPosition, localRotation, worldPositionStays);
}

bool ObjectPoolExtensions::Recycle(const ObjectRef& obj) { return ObjectPool::Instance().Recycle(obj); }

bool ObjectPoolExtensions::Recycle(const engine::Component& component) {
  // Acts on the component's whole object, not on the component alone.
  return Recycle(ObjectRef(&component.sceneObject()));
}

void ObjectPoolExtensions::RecycleAllChild(engine::SceneObject& parent) {
  // Pooled copies leave the parent at once; destroyed children stay until the end of the frame.
  std::size_t stayed = 0;
  // The index moves only past children that stayed. With pooled A, plain B and pooled C, A leaves
  // and B slides to index 0; B is marked for destruction and stayed becomes 1; C at index 1
  // leaves, and the loop ends with one child. Counting up on every pass would skip the child that
  // slides into a freed place.
  while (stayed < parent.childCount()) {
    if (Recycle(parent.GetChild(stayed))) {
      ++stayed;
    }
  }
}

}  // namespace game
