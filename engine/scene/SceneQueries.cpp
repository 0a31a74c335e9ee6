/*
 * Finds the first object whose name matches exactly by stopping VisitScenes at it; null when none
 * matches.
 */
#include "engine/scene/SceneQueries.h"

namespace engine {

Ref<SceneObject> FindObjectByName(std::string_view name, bool includeInactive) {
  Ref<SceneObject> found;
  SceneRuntime::VisitScenes(includeInactive, [&](SceneObject& object) {
    if (object.name() == name) {
      found = Ref<SceneObject>(&object);
    }
    return static_cast<bool>(found);
  });
  return found;
}

}  // namespace engine
