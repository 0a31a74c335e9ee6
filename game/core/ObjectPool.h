#pragma once

#include <cstddef>
#include <deque>
#include <unordered_map>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/core/MonoSingleton.h"
#include "game/core/ObjectStartUpPoolConfig.h"

namespace game {

// Inactive copies of view templates, keyed by the template object, so that views take a copy
// instead of building one and give it back instead of destroying it. Copies in a pool are
// inactive children of the pool's object; a copy is taken from the front and given back to the
// end. Templates are copied with the engine's template cloning. Main thread only.
class ObjectPool : public MonoSingleton<ObjectPool> {
 public:
  using StartupPool = ObjectStartUpPoolConfig::StartupPool;
  using ObjectRef = engine::Ref<engine::SceneObject>;

  void SetStartupPoolsConfig(ObjectStartUpPoolConfig config) { _startupPoolsConfig = std::move(config); }
  // Fills the configured pools once, within the frame.
  void CreateStartupPools();
  bool StartupPoolsCreated() const { return startupPoolsCreated; }
  // The pool of a template with initialPoolSize inactive copies; nothing when it has one already.
  void CreatePool(const ObjectRef& prefab, int initialPoolSize);

  // A copy under the parent at the local position and rotation, active. From the template's
  // pool when it has one (a new copy, remembered as spawned, when the pool is empty); a plain
  // new copy otherwise. worldPositionStays keeps the world scale on re-parenting.
  ObjectRef Spawn(const ObjectRef& prefab, const ObjectRef& parent, const engine::Vector3& localPosition,
                  const engine::Quaternion& localRotation, bool worldPositionStays);
  // Gives a spawned copy back to its pool (false); any other object is destroyed at the end of
  // the frame (true).
  bool Recycle(const ObjectRef& obj);

  bool IsSpawned(const ObjectRef& obj) const;
  std::size_t CountPooled(const ObjectRef& prefab) const;
  std::size_t CountSpawned(const ObjectRef& prefab) const;
  std::size_t CountAllPooled() const;
  std::vector<ObjectRef> GetPooled(const ObjectRef& prefab) const;
  std::vector<ObjectRef> GetSpawned(const ObjectRef& prefab) const;
  // Gives back every spawned copy of the template.
  void RecycleAll(const ObjectRef& prefab);
  // Destroys the copies lying in the template's pool; with DestroyAll its spawned copies too.
  void DestroyPooled(const ObjectRef& prefab);
  void DestroyAll(const ObjectRef& prefab);

 private:
  struct Pool {
    ObjectRef prefab;
    std::deque<ObjectRef> copies;
  };
  struct Spawned {
    ObjectRef copy;
    const engine::SceneObject* prefab;
  };

  Pool* FindPool(const ObjectRef& prefab);
  const Pool* FindPool(const ObjectRef& prefab) const;
  void Place(engine::SceneObject& copy, const ObjectRef& parent, const engine::Vector3& localPosition,
             const engine::Quaternion& localRotation, bool worldPositionStays);
  // An inactive child where pool copies are built, so that their hooks wait until they are spawned.
  ObjectRef Staging();

  ObjectStartUpPoolConfig _startupPoolsConfig;
  std::unordered_map<const engine::SceneObject*, Pool> pooledObjects;
  std::unordered_map<const engine::SceneObject*, Spawned> spawnedObjects;
  bool startupPoolsCreated = false;
  ObjectRef staging_;
};

}  // namespace game
