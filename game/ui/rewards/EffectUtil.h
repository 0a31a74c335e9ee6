#pragma once

#include <functional>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace game {

// Shows a pooled effect (the star burst of a breakpoint or an upgrade) for a fixed time on a
// sorting layer, then gives it back to the pool.
class EffectUtil {
 public:
  using Spawned = std::function<void(const engine::Ref<engine::SceneObject>&)>;

  // Nothing without a template or a parent, or for a life time of 0 or less.
  static void SpawnEffect(const engine::Ref<engine::SceneObject>& effectPrefab, const engine::Ref<engine::SceneObject>& parent,
                          float lifeTime, const Spawned& spawnFinished, std::function<void()> recycleCallback,
                          const std::string& layerName);
  // Every canvas and particle system under root, inactive ones too, to that sorting layer.
  static void AdjustSortingLayer(engine::SceneObject& root, const std::string& layerName);
  // After time seconds, when it still exists: the object back to the pool, then the callback.
  static engine::Routine DelayRecycle(engine::Ref<engine::SceneObject> go, float time, engine::RoutineFunction<void()> recycleCallback);
};

}  // namespace game
