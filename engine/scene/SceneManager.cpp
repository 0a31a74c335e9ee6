/*
 * Keeps the registered builders and owns the loaded scenes in one function-local state. A load
 * lists a new Scene, runs its builder inside an ObjectBuildScope and leaves the hooks to the close
 * of that scope; an unload has SceneRuntime destroy the objects, then takes the scene off the list
 * and buries it. The async versions wrap the same two calls in a SceneStep. The persistent scene
 * sits outside the list, so lookups by name or index do not return it.
 */
#include "engine/scene/SceneManager.h"

#include <map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "engine/scene/ObjectBuildScope.h"
#include "engine/scene/SceneRuntime.h"

namespace engine {
namespace {

struct SceneState {
  std::map<std::string, SceneManager::Builder, std::less<>> builders;
  std::vector<std::unique_ptr<Scene>> loaded;
  std::vector<Scene*> building;  // innermost last: a builder may load another scene
  std::unique_ptr<Scene> persistent;
};

// Loads and unloads spread over frames: the work happens at the first step.
class SceneStep final : public AsyncOperation {
 public:
  explicit SceneStep(std::function<void()> work) : work_(std::move(work)) {}

 protected:
  bool Step() override {
    work_();
    return true;
  }

 private:
  std::function<void()> work_;
};

}  // namespace

// Scene's constructor is private; the state that owns scenes builds them here.
class SceneFactory {
 public:
  static std::unique_ptr<Scene> Make(std::string name, bool persistent) {
    return std::unique_ptr<Scene>(new Scene(std::move(name), persistent));
  }
};

namespace {

// Made at the first call, so a builder can be registered even while other statics are still being
// initialised.
SceneState& State() {
  static SceneState state;
  if (!state.persistent) {
    state.persistent = SceneFactory::Make("PersistentScene", true);
  }
  return state;
}

}  // namespace

void SceneManager::Register(const std::string& name, Builder builder) {
  State().builders[name] = std::move(builder);
}

bool SceneManager::IsRegistered(const std::string& name) { return State().builders.contains(name); }

Ref<Scene> SceneManager::LoadScene(const std::string& name) {
  SceneState& state = State();
  auto builder = state.builders.find(name);
  if (builder == state.builders.end()) {
    Log::Error(Format("[SceneManager] no scene is registered as \"{0}\"", name));
    return {};
  }
  state.loaded.push_back(SceneFactory::Make(name, false));
  Scene* scene = state.loaded.back().get();
  // Hooks run when the build scope closes and may unload the scene; the handle then reads null,
  // where the raw pointer would dangle.
  Ref<Scene> handle(scene);
  // The builder's objects get their hooks once the whole scene exists.
  Builder build = builder->second;
  {
    ObjectBuildScope scope;
    state.building.push_back(scene);
    // A builder that throws leaves the scene loaded with the objects made so far, and the caller
    // still gets its handle.
    try {
      build(*scene);
    } catch (const std::exception& e) {
      Log::Error(Format("[SceneManager] building \"{0}\" threw: {1}", name, e.what()));
    }
    // Done before the scope closes: by the time the hooks run, this scene no longer claims new
    // root objects as the one being built.
    std::erase(state.building, scene);
  }
  return handle;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  if (!IsRegistered(name)) {
    Log::Error(Format("[SceneManager] no scene is registered as \"{0}\"", name));
    return nullptr;
  }
  auto operation = std::make_shared<SceneStep>([name] { LoadScene(name); });
  AsyncOperation::Start(operation);
  return operation;
}

bool SceneManager::UnloadScene(const Ref<Scene>& scene) {
  SceneState& state = State();
  Scene* target = scene.Get();
  if (target == nullptr || target->isPersistent()) {
    return false;
  }
  SceneRuntime::DestroyScene(*target);
  // Searched only after the destroy, because its hooks may load or unload other scenes and so
  // shift the list.
  for (auto it = state.loaded.begin(); it != state.loaded.end(); ++it) {
    if (it->get() == target) {
      // A hook of the scene's own objects may be what unloads it: keep it readable until it returns.
      std::unique_ptr<Scene> owned = std::move(*it);
      state.loaded.erase(it);
      SceneRuntime::Bury(std::move(owned));
      return true;
    }
  }
  return false;
}

bool SceneManager::UnloadScene(const std::string& name) { return UnloadScene(GetSceneByName(name)); }

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
  Ref<Scene> scene = GetSceneByName(name);
  if (!scene) {
    Log::Warning(Format("[SceneManager] \"{0}\" is not loaded", name));
    return nullptr;
  }
  // Holds the scene's handle rather than its name: with two scenes of one name, the step unloads
  // the one found now, or nothing if that is gone.
  auto operation = std::make_shared<SceneStep>([scene] { UnloadScene(scene); });
  AsyncOperation::Start(operation);
  return operation;
}

std::size_t SceneManager::sceneCount() { return State().loaded.size(); }

Ref<Scene> SceneManager::GetSceneAt(std::size_t index) {
  const auto& loaded = State().loaded;
  return index < loaded.size() ? Ref<Scene>(loaded[index].get()) : Ref<Scene>();
}

Ref<Scene> SceneManager::GetSceneByName(const std::string& name) {
  for (const auto& scene : State().loaded) {
    if (scene->name() == name) {
      return Ref<Scene>(scene.get());
    }
  }
  return {};
}

Scene& SceneManager::PersistentScene() { return *State().persistent; }

// The innermost build wins: when the builder of A loads B, new roots go to B until B's builder
// returns, then to A again.
Scene& SceneManager::SceneForNewObjects() {
  SceneState& state = State();
  if (!state.building.empty()) {
    return *state.building.back();
  }
  return state.loaded.empty() ? *state.persistent : *state.loaded.front();
}

void SceneManager::UnloadAll() {
  SceneState& state = State();
  // The last loaded goes first, and the list is tested anew each round because hooks may load
  // further scenes.
  while (!state.loaded.empty()) {
    UnloadScene(Ref<Scene>(state.loaded.back().get()));
  }
  SceneRuntime::DestroyScene(*state.persistent);
}

void SceneManager::ResetForTests() {
  UnloadAll();
  SceneState& state = State();
  state.builders.clear();
  state.building.clear();
}

}  // namespace engine
