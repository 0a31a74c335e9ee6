#pragma once

#include "engine/scene/Ref.h"

namespace engine {

class Component;
class SceneObject;

// Destroys at the end of the current frame; the object keeps working until then.
void Destroy(const Ref<SceneObject>& object);
void Destroy(const Ref<Component>& component);
// Destroys at once: OnDisable and OnDestroy run, and every Ref reads null on return.
void DestroyNow(const Ref<SceneObject>& object);
void DestroyNow(const Ref<Component>& component);
// Moves the object's root (with everything below it) to the persistent scene.
void KeepAcrossSceneLoads(const Ref<SceneObject>& object);

}  // namespace engine
