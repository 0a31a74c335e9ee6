/*
 * Keeps reusable copies of templates and tracks which of them are out in the scene. CreatePool
 * registers a template and fills its queue; Spawn takes from that queue or clones, and records the
 * copy in spawnedObjects; Recycle uses that record to find the way back to the queue. Both maps
 * are keyed by raw address, which can be reused after an object is destroyed, so each entry also
 * stores a handle to compare. Copies can be destroyed from outside while pooled or spawned, so
 * code that hands out or counts copies checks their handles first.
 */
#include "game/core/ObjectPool.h"

#include <algorithm>

#include "engine/scene/ObjectLifetime.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Transform.h"

namespace game {

// [Pools]

ObjectPool::Pool* ObjectPool::FindPool(const ObjectRef& prefab) {
  const auto it = pooledObjects.find(prefab.Get());
  // A destroyed template's address may be taken by a new object: the stored handle tells.
  return it != pooledObjects.end() && it->second.prefab == prefab ? &it->second : nullptr;
}

const ObjectPool::Pool* ObjectPool::FindPool(const ObjectRef& prefab) const {
  return const_cast<ObjectPool*>(this)->FindPool(prefab);
}

ObjectPool::ObjectRef ObjectPool::Staging() {
  // Made on first use, and made again if the object has been destroyed since.
  if (!staging_) {
    staging_ = engine::SceneObject::Create("Staging", engine::Ref<engine::SceneObject>(&sceneObject()));
    staging_->SetActive(false);
  }
  return staging_;
}

void ObjectPool::CreateStartupPools() {
  if (startupPoolsCreated) {
    return;
  }
  for (const StartupPool& row : _startupPoolsConfig.StartupPools()) {
    CreatePool(row._template.asset(), row._size);
  }
  // Set even when the configuration lists no pools, so the configuration must be in place before
  // the first call.
  startupPoolsCreated = true;
}

void ObjectPool::CreatePool(const ObjectRef& prefab, int initialPoolSize) {
  if (!prefab) {
    return;
  }
  auto [it, created] = pooledObjects.try_emplace(prefab.Get());
  // An existing entry with another handle belongs to a destroyed template whose address was
  // reused, and is replaced below.
  if (!created && it->second.prefab == prefab) {
    return;
  }
  it->second = Pool{prefab, {}};
  // The empty pool stays registered: Spawn then records its clones, and Recycle keeps them for
  // reuse.
  if (initialPoolSize < 1) {
    return;
  }
  const bool wasActive = prefab->activeSelf();
  // Clones take over the template's active flag. With the flag off they stay inactive when they
  // move from the staging object to the pool's object; otherwise they would wake there. The flag
  // is restored after the loop.
  prefab->SetActive(false);
  const ObjectRef pool(&sceneObject());
  for (int i = 0; i < initialPoolSize; ++i) {
    const ObjectRef copy = engine::Templates::Clone(*prefab, Staging());
    if (!copy) {
      // Leaves only the loop, so the template's flag is still restored and the copies made so far
      // are kept.
      break;
    }
    engine::Transform::Of(*copy)->SetParent(pool, true);
    it->second.copies.push_back(copy);
  }
  prefab->SetActive(wasActive);
}

// [Spawn and recycle]

void ObjectPool::Place(engine::SceneObject& copy, const ObjectRef& parent, const engine::Vector3& localPosition,
                       const engine::Quaternion& localRotation, bool worldPositionStays) {
  const engine::Ref<engine::Transform> transform = engine::Transform::Of(copy);
  // The parent comes first, because the local position and rotation are relative to it and
  // re-parenting may change them.
  transform->SetParent(parent, worldPositionStays);
  transform->SetLocalPosition(localPosition);
  transform->SetLocalRotation(localRotation);
}

ObjectPool::ObjectRef ObjectPool::Spawn(const ObjectRef& prefab, const ObjectRef& parent,
                                        const engine::Vector3& localPosition, const engine::Quaternion& localRotation,
                                        bool worldPositionStays) {
  if (!prefab) {
    return {};
  }
  Pool* pool = FindPool(prefab);
  if (pool) {
    // For a queue of one destroyed and one live copy, the first is dropped and the second
    // returned; if none is live, the code falls through to cloning.
    while (!pool->copies.empty()) {
      const ObjectRef copy = pool->copies.front();
      pool->copies.pop_front();
      if (copy) {  // copies destroyed while pooled are dropped
        // Placed while still inactive, so that hooks run by the activation see the final parent
        // and position.
        Place(*copy, parent, localPosition, localRotation, worldPositionStays);
        copy->SetActive(true);
        spawnedObjects[copy.Get()] = Spawned{copy, prefab.Get()};
        return copy;
      }
    }
  }
  const ObjectRef copy = engine::Templates::Clone(*prefab, parent);
  if (!copy) {
    return {};
  }
  Place(*copy, parent, localPosition, localRotation, worldPositionStays);
  // Copies of a template without a pool are not recorded, which is why Recycle destroys them.
  if (pool) {
    spawnedObjects[copy.Get()] = Spawned{copy, prefab.Get()};
  }
  return copy;
}

// Give a copy back once per spawn: its record is erased here, so a second call finds none and
// destroys the object although it lies in the pool.
bool ObjectPool::Recycle(const ObjectRef& obj) {
  const auto it = obj ? spawnedObjects.find(obj.Get()) : spawnedObjects.end();
  if (it == spawnedObjects.end() || it->second.copy != obj) {
    if (it != spawnedObjects.end()) {
      spawnedObjects.erase(it);  // an entry of a destroyed copy whose address was reused
    }
    engine::Destroy(obj);
    return true;
  }
  // Looked up before the erase, which invalidates the iterator holding the template's address.
  const auto pool = pooledObjects.find(it->second.prefab);
  spawnedObjects.erase(it);
  if (pool == pooledObjects.end()) {
    engine::Destroy(obj);
    return true;
  }
  pool->second.copies.push_back(obj);
  engine::Transform::Of(*obj)->SetParent(ObjectRef(&sceneObject()), false);
  obj->SetActive(false);
  return false;
}

// [Queries]

bool ObjectPool::IsSpawned(const ObjectRef& obj) const {
  const auto it = obj ? spawnedObjects.find(obj.Get()) : spawnedObjects.end();
  return it != spawnedObjects.end() && it->second.copy == obj;
}

std::size_t ObjectPool::CountPooled(const ObjectRef& prefab) const {
  const Pool* pool = FindPool(prefab);
  if (!pool) {
    return 0;
  }
  // Handles of destroyed copies stay in the queue until Spawn reaches them, so the queue's size
  // may be too high.
  return static_cast<std::size_t>(
      std::count_if(pool->copies.begin(), pool->copies.end(), [](const ObjectRef& copy) { return bool(copy); }));
}

std::size_t ObjectPool::CountSpawned(const ObjectRef& prefab) const { return GetSpawned(prefab).size(); }

std::size_t ObjectPool::CountAllPooled() const {
  std::size_t count = 0;
  for (const auto& [key, pool] : pooledObjects) {
    count += CountPooled(pool.prefab);
  }
  return count;
}

std::vector<ObjectPool::ObjectRef> ObjectPool::GetPooled(const ObjectRef& prefab) const {
  std::vector<ObjectRef> copies;
  if (const Pool* pool = FindPool(prefab)) {
    std::copy_if(pool->copies.begin(), pool->copies.end(), std::back_inserter(copies),
                 [](const ObjectRef& copy) { return bool(copy); });
  }
  return copies;
}

std::vector<ObjectPool::ObjectRef> ObjectPool::GetSpawned(const ObjectRef& prefab) const {
  std::vector<ObjectRef> copies;
  if (!prefab) {
    return copies;
  }
  // Walks the spawned copies of all templates, so the cost grows with their total; the order of
  // the result is unspecified.
  for (const auto& [key, spawned] : spawnedObjects) {
    if (spawned.prefab == prefab.Get() && spawned.copy) {
      copies.push_back(spawned.copy);
    }
  }
  return copies;
}

void ObjectPool::RecycleAll(const ObjectRef& prefab) {
  // GetSpawned returns a separate list, which is needed because Recycle erases from spawnedObjects
  // during the loop.
  for (const ObjectRef& copy : GetSpawned(prefab)) {
    Recycle(copy);
  }
}

void ObjectPool::DestroyPooled(const ObjectRef& prefab) {
  if (Pool* pool = FindPool(prefab)) {
    for (const ObjectRef& copy : pool->copies) {
      engine::Destroy(copy);
    }
    // Only the copies go; the template keeps its pool, and later spawns are still recorded.
    pool->copies.clear();
  }
}

void ObjectPool::DestroyAll(const ObjectRef& prefab) {
  // Recycling first moves the spawned copies into the queue, where the next call destroys them
  // with the rest.
  RecycleAll(prefab);
  DestroyPooled(prefab);
}

}  // namespace game
