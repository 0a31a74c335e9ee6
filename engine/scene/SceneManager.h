#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"

namespace engine {

// Scenes by name. A scene is a builder function that creates its objects; loading runs it
// into a new Scene beside the ones already loaded (every load is additive), unloading
// destroys what the scene holds. Objects kept across scene loads live in the persistent
// scene, which no unload touches. Main thread only.
class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  // A later registration under the same name replaces the earlier one.
  static void Register(const std::string& name, Builder builder);
  static bool IsRegistered(const std::string& name);

  // Builds the scene at once; null (and a log line) for an unknown name. Loading a name
  // twice gives two scenes of that name.
  static Ref<Scene> LoadScene(const std::string& name);
  // Builds it at the operation's first step, in the next frame; null for an unknown name.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  // Unloads the first loaded scene of that name; false when none is loaded.
  static bool UnloadScene(const std::string& name);
  static bool UnloadScene(const Ref<Scene>& scene);
  // Unloads at the operation's first step; null when no scene of that name is loaded.
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

  // Loaded scenes in load order, the persistent one excluded.
  static std::size_t sceneCount();
  static Ref<Scene> GetSceneAt(std::size_t index);
  static Ref<Scene> GetSceneByName(const std::string& name);
  static Scene& PersistentScene();

  // Unloads every scene and destroys the objects kept across scene loads, their hooks run
  // (the shutdown at exit).
  static void UnloadAll();
  // UnloadAll, and forgets the builders.
  static void ResetForTests();

 private:
  friend class SceneObject;

  // Where a new root object goes: the scene being built, else the first loaded scene,
  // else the persistent scene.
  static Scene& SceneForNewObjects();
};

}  // namespace engine
