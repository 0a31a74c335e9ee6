/*
 * Resolves a slash-separated path one name per level, depth first, through the loaded scenes in
 * order and then the persistent scene. The first full match wins, and an empty reference means
 * there was none.
 */
#include "game/guide/GuideScenePath.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace game {

namespace {

std::string_view FirstPart(std::string_view path) { return path.substr(0, path.find('/')); }

// "Hud/Store/Icon" gives "Store/Icon". A path without a slash gives an empty rest, which is what
// ends the descent in FindBelow.
std::string_view RestOf(std::string_view path) {
  const std::size_t slash = path.find('/');
  return slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
}

engine::Ref<engine::SceneObject> FindFromRoot(engine::SceneObject& root, std::string_view path) {
  if (root.name() != FirstPart(path)) {
    return {};
  }
  return GuideScenePath::FindBelow(root, RestOf(path));
}

engine::Ref<engine::SceneObject> FindInScene(const engine::Scene& scene, std::string_view path) {
  for (std::size_t i = 0; i < scene.rootCount(); ++i) {
    if (engine::Ref<engine::SceneObject> root = scene.GetRoot(i)) {
      if (engine::Ref<engine::SceneObject> found = FindFromRoot(*root, path)) {
        return found;
      }
    }
  }
  return {};
}

}  // namespace

engine::Ref<engine::SceneObject> GuideScenePath::FindBelow(engine::SceneObject& root, std::string_view path) {
  if (path.empty()) {
    return engine::Ref<engine::SceneObject>(&root);
  }
  const std::string_view name = FirstPart(path);
  for (std::size_t i = 0; i < root.childCount(); ++i) {
    engine::Ref<engine::SceneObject> child = root.GetChild(i);
    if (child && child->name() == name) {
      // Siblings may share a name, so a failed descent moves on to the next one: with two "Panel"
      // children of which only the second holds "Icon", "Panel/Icon" is still found.
      if (engine::Ref<engine::SceneObject> found = FindBelow(*child, RestOf(path))) {
        return found;
      }
    }
  }
  return {};
}

engine::Ref<engine::SceneObject> GuideScenePath::Find(std::string_view path) {
  // Without this, an empty path would match a root whose name is empty.
  if (path.empty()) {
    return {};
  }
  for (std::size_t i = 0; i < engine::SceneManager::sceneCount(); ++i) {
    if (engine::Ref<engine::Scene> scene = engine::SceneManager::GetSceneAt(i)) {
      if (engine::Ref<engine::SceneObject> found = FindInScene(*scene, path)) {
        return found;
      }
    }
  }
  return FindInScene(engine::SceneManager::PersistentScene(), path);
}

}  // namespace game
