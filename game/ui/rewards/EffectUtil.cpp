/*
 * Spawns a pooled copy of an effect under a parent, hands it to the caller, puts it on a sorting
 * layer and starts a UI task that recycles it after its life time. The timed part is a routine, so
 * spawning does not wait for it. An object that is gone when the time is up is neither recycled
 * nor reported through the callback.
 */
#include "game/ui/rewards/EffectUtil.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Transform.h"
#include "game/core/ObjectPoolExtensions.h"
#include "game/core/TaskManager.h"

namespace game {

void EffectUtil::SpawnEffect(const engine::Ref<engine::SceneObject>& effectPrefab, const engine::Ref<engine::SceneObject>& parent,
                             float lifeTime, const Spawned& spawnFinished, std::function<void()> recycleCallback,
                             const std::string& layerName) {
  if (!effectPrefab || !parent || lifeTime <= 0) {
    return;
  }
  engine::Ref<engine::SceneObject> copy = ObjectPoolExtensions::Spawn(effectPrefab, parent, false);
  if (!copy) {
    return;
  }
  engine::Transform::Of(*copy)->SetLocalScale({1, 1, 1});
  if (spawnFinished) {
    spawnFinished(copy);
  }
  // Runs after the caller's hook, so canvases and particle systems that the hook puts under the
  // copy get the layer too.
  AdjustSortingLayer(*copy, layerName);
  TaskManager::CreateTask(DelayRecycle(copy, lifeTime, recycleCallback), TaskManager::UI_GROUP_ID)->Start();
}

void EffectUtil::AdjustSortingLayer(engine::SceneObject& root, const std::string& layerName) {
  for (std::size_t i = 0; i < root.componentCount(); ++i) {
    engine::Ref<engine::Component> component = root.GetComponentAt(i);
    if (auto* canvas = dynamic_cast<engine::Canvas*>(component.Get())) {
      canvas->sortingLayerName = layerName;
    } else if (auto* particles = dynamic_cast<engine::ParticleSystem*>(component.Get())) {
      particles->sortingLayerName = layerName;
    }
  }
  for (std::size_t i = 0; i < root.childCount(); ++i) {
    AdjustSortingLayer(*root.GetChild(i), layerName);
  }
}

// Takes its arguments by value because the routine goes on after SpawnEffect has returned and its
// locals are gone.
engine::Routine EffectUtil::DelayRecycle(engine::Ref<engine::SceneObject> go, float time, engine::RoutineFunction<void()> recycleCallback) {
  co_await engine::Seconds{time};
  if (!go) {
    co_return;
  }
  ObjectPoolExtensions::Recycle(go);
  if (recycleCallback) {
    recycleCallback();
  }
}

}  // namespace game
