/*
 * Turns destroy and keep calls on handles into SceneRuntime calls; a null or dead handle makes
 * each of them do nothing.
 */
#include "engine/scene/ObjectLifetime.h"

#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"

namespace engine {

namespace {

template <class T>
void DestroyLater(const Ref<T>& object) {
  if (object) {
    SceneRuntime::RequestDestroy(*object);
  }
}

template <class T>
void DestroyAtOnce(const Ref<T>& object) {
  if (object) {
    SceneRuntime::DestroyNow(*object);
  }
}

}  // namespace

void Destroy(const Ref<SceneObject>& object) { DestroyLater(object); }
void Destroy(const Ref<Component>& component) { DestroyLater(component); }
void DestroyNow(const Ref<SceneObject>& object) { DestroyAtOnce(object); }
void DestroyNow(const Ref<Component>& component) { DestroyAtOnce(component); }

void KeepAcrossSceneLoads(const Ref<SceneObject>& object) {
  SceneObject* root = object.Get();
  if (root == nullptr) {
    return;
  }
  // MoveRoot ignores an object that has a parent, so the walk climbs to the topmost ancestor
  // first: for C below B below A, A moves and takes both along.
  while (root->parent()) {
    root = root->parent().Get();
  }
  SceneRuntime::MoveRoot(*root, SceneManager::PersistentScene());
}

}  // namespace engine
