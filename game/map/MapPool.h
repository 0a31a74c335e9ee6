#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/core/ObjectPool.h"
#include "game/core/ObjectPoolExtensions.h"

namespace game {

// Copies of the map's templates come from a pool of their own, made on first need, so that a
// recycled copy goes back there instead of being destroyed.
class MapPool {
 public:
  static engine::Ref<engine::SceneObject> Spawn(const engine::Ref<engine::SceneObject>& prefab,
                                                const engine::Ref<engine::SceneObject>& parent) {
    if (!prefab) {
      return {};
    }
    ObjectPool::Instance().CreatePool(prefab, 0);
    return ObjectPoolExtensions::Spawn(prefab, parent, false);
  }
};

}  // namespace game
