#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {

class Component;
class Object;
class Scene;
class SceneObject;

// The engine's bookkeeping behind scene objects and components: the list of active components
// the frame passes walk, activation, teardown and deferred destroys. Game code uses
// SceneObject, Destroy and SceneManager instead; the frame loop calls the passes.
class SceneRuntime {
 public:
  // [Frame passes] in frame order.
  static void Update();
  static void LateUpdate();
  static void BroadcastApplicationPause(bool paused);
  static void DestroyPending();

  // [Lifetime]
  static void Refresh(SceneObject& object);
  static void Activate(Component& component);
  static void RequestDestroy(Object& object);
  static void DestroyNow(SceneObject& object);
  static void DestroyNow(Component& component);
  static void DestroyScene(Scene& scene);
  // Marks an object the engine let go of as destroyed and frees it once no hook runs.
  static void Bury(std::unique_ptr<Object> object);
  // Moves a root object with its subtree to another scene.
  static void MoveRoot(SceneObject& object, Scene& target);
  static void AssignScene(SceneObject& object, Scene& scene);

  // [Build scopes] objects created inside one get their hooks when the outermost scope ends.
  static void BeginBuild();
  static void EndBuild();
  static void NoteBuilt(const Ref<SceneObject>& object);
  static bool isBuilding();

  // [Queries] visit stops at the first true; inactive subtrees are skipped unless asked for.
  static bool Visit(SceneObject& root, bool includeInactive, const std::function<bool(SceneObject&)>& visit);
  static bool VisitScenes(bool includeInactive, const std::function<bool(SceneObject&)>& visit);

  // Components active in the hierarchy (the size of the update pass).
  static std::size_t activeComponentCount();
  static void ResetForTests();

  // Open while engine code walks objects or calls a hook: objects destroyed meanwhile keep
  // their memory until the outermost scope closes, so no walk or caller is left dangling.
  class HookScope {
   public:
    HookScope();
    ~HookScope();
    HookScope(const HookScope&) = delete;
    HookScope& operator=(const HookScope&) = delete;
  };

 private:
  // Hooks may add or remove components: walks go over a copy.
  static std::vector<Ref<Component>> ComponentsOf(const SceneObject& object);
  static std::vector<Ref<SceneObject>> ChildrenOf(const SceneObject& object);
  static void Enable(Component& component);
  static void Disable(Component& component);
  // A hook that destroys an object from its OnDisable cuts the deactivation walk short: what
  // is still enabled below it is disabled here before the object goes.
  static void DisableRemaining(SceneObject& object);
  static void CallDestroyHooks(SceneObject& object);
  static void MarkDead(SceneObject& object);
  static void Compact();
  template <class Fn>
  static void ForEachActive(Fn&& visit);
};

}  // namespace engine
