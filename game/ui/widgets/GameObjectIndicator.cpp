/*
 * Searches all markers on each call, so keep the result if it is needed often.
 */
#include "game/ui/widgets/GameObjectIndicator.h"

#include "engine/scene/SceneQueries.h"

namespace game {

engine::Ref<engine::SceneObject> GameObjectIndicator::FindGameObjectWithKey(std::string_view key) {
  for (const engine::Ref<GameObjectIndicator>& marker : engine::FindAllInScenes<GameObjectIndicator>(true)) {
    // With duplicate keys, the search order decides which one wins.
    if (marker && marker->key == key) {
      return engine::Ref<engine::SceneObject>(&marker->sceneObject());
    }
  }
  return {};
}

}  // namespace game
