#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"

namespace engine {

// Searches of the loaded scenes (then the persistent scene), in scene and tree order.
// Objects inactive in the hierarchy are seen only when includeInactive is true.

template <class T>
Ref<T> FindInScenes(bool includeInactive = false) {
  Ref<T> found;
  SceneRuntime::VisitScenes(includeInactive, [&](SceneObject& object) {
    found = object.GetComponent<T>();
    return static_cast<bool>(found);
  });
  return found;
}

template <class T>
std::vector<Ref<T>> FindAllInScenes(bool includeInactive = false) {
  std::vector<Ref<T>> found;
  SceneRuntime::VisitScenes(includeInactive, [&](SceneObject& object) {
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
      if (Ref<T> match = object.GetComponentAt(i).template As<T>()) {
        found.push_back(match);
      }
    }
    return false;
  });
  return found;
}

Ref<SceneObject> FindObjectByName(std::string_view name, bool includeInactive = false);

}  // namespace engine
