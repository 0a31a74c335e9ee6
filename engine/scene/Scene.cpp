/*
 * Defines the scene's destructor where SceneObject is complete, as its owned roots need, and
 * bounds-checks root lookups.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/SceneObject.h"

namespace engine {

Scene::Scene(std::string name, bool persistent) : name_(std::move(name)), persistent_(persistent) {}

Scene::~Scene() = default;

Ref<SceneObject> Scene::GetRoot(std::size_t index) const {
  return index < roots_.size() ? Ref<SceneObject>(roots_[index].get()) : Ref<SceneObject>();
}

}  // namespace engine
