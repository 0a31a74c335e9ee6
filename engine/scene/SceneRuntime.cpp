/*
 * Runs the component hooks and tears objects down. Frame passes walk one list of active
 * components; Refresh carries activity changes down the tree, adding to that list through Activate
 * and Enable and leaving null holes through Disable. Destroying runs the remaining hooks, marks
 * the objects dead, takes them from their owner and puts them in a graveyard. Hooks may call back
 * into this code, so loops that run them work on snapshots of Refs or on indices, flags are set
 * before the hook they guard, and memory is freed only when the outermost HookScope closes.
 */
#include "engine/scene/SceneRuntime.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

struct RuntimeState {
  // An entry's index equals its component's updateSlot_; a null entry is a hole left by Disable.
  std::vector<Component*> active;  // update order: the order components became active
  bool activeHasHoles = false;
  int passDepth = 0;  // the active list is compacted only outside a pass
  // Weak handles, so an object queued twice or destroyed before the frame ends is skipped.
  std::vector<Ref<Object>> pendingDestroys;
  std::vector<std::unique_ptr<Object>> graveyard;
  int hookDepth = 0;
  int buildDepth = 0;
  std::vector<Ref<SceneObject>> built;
};

RuntimeState& State() {
  static RuntimeState state;
  return state;
}

// Hooks are user code: a throw is logged and the frame goes on.
template <class Fn>
void Guarded(Component& component, std::string_view hook, Fn&& fn) {
  // Keeps a component that destroys itself in memory until the hook has returned and the messages
  // below have read its object's name.
  SceneRuntime::HookScope scope;
  try {
    fn();
  } catch (const std::exception& e) {
    Log::Error(Format("[SceneObject] {0} on \"{1}\" threw: {2}", hook, component.sceneObject().name(), e.what()));
  } catch (...) {
    Log::Error(Format("[SceneObject] {0} on \"{1}\" threw", hook, component.sceneObject().name()));
  }
}

template <class T>
std::vector<Ref<T>> RefsTo(const std::vector<std::unique_ptr<T>>& owned) {
  std::vector<Ref<T>> refs;
  refs.reserve(owned.size());
  for (const auto& item : owned) {
    refs.emplace_back(item.get());
  }
  return refs;
}

template <class Container, class Item>
std::unique_ptr<Item> TakeOut(Container& items, const Item* item) {
  for (auto it = items.begin(); it != items.end(); ++it) {
    if (it->get() == item) {
      std::unique_ptr<Item> taken = std::move(*it);
      items.erase(it);
      return taken;
    }
  }
  return nullptr;
}

}  // namespace

// [Hook scope]

SceneRuntime::HookScope::HookScope() { ++State().hookDepth; }

SceneRuntime::HookScope::~HookScope() {
  RuntimeState& state = State();
  if (--state.hookDepth == 0 && !state.graveyard.empty()) {
    std::vector<std::unique_ptr<Object>> dead;
    dead.swap(state.graveyard);
  }
}

// [Frame passes]

void SceneRuntime::Compact() {
  RuntimeState& state = State();
  // Closing holes shifts later entries: A, null, B becomes A, B, and B's slot drops from 2 to 1.
  // During a pass this would make the running loop miss components, so it waits.
  if (!state.activeHasHoles || state.passDepth > 0) {
    return;
  }
  std::erase(state.active, nullptr);
  for (std::size_t i = 0; i < state.active.size(); ++i) {
    state.active[i]->updateSlot_ = i;
  }
  state.activeHasHoles = false;
}

template <class Fn>
void SceneRuntime::ForEachActive(Fn&& visit) {
  RuntimeState& state = State();
  Compact();
  HookScope scope;
  ++state.passDepth;
  // Components that become active during the pass wait for the next one.
  const std::size_t count = state.active.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Read by index each time, since a hook may grow the vector and move its storage; null marks a
    // component disabled earlier.
    if (Component* component = state.active[i]) {
      visit(*component, i);
    }
  }
  --state.passDepth;
}

void SceneRuntime::Update() {
  ForEachActive([](Component& component, std::size_t slot) {
    if (!component.started_) {
      component.started_ = true;
      Guarded(component, "OnStart", [&component] { component.OnStart(); });
      // A changed slot also covers an OnStart that switched the component off and on again: it
      // then sits at a new slot, beyond this pass's count, and gets its first OnUpdate in the next
      // pass.
      if (component.updateSlot_ != slot) {
        return;  // OnStart deactivated or destroyed it
      }
    }
    Guarded(component, "OnUpdate", [&component] { component.OnUpdate(); });
  });
}

void SceneRuntime::LateUpdate() {
  ForEachActive([](Component& component, std::size_t) {
    if (component.started_) {
      Guarded(component, "OnLateUpdate", [&component] { component.OnLateUpdate(); });
    }
  });
}

void SceneRuntime::BroadcastApplicationPause(bool paused) {
  ForEachActive([paused](Component& component, std::size_t) {
    Guarded(component, "OnApplicationPause", [&component, paused] { component.OnApplicationPause(paused); });
  });
}

void SceneRuntime::DestroyPending() {
  RuntimeState& state = State();
  if (state.pendingDestroys.empty()) {
    return;
  }
  HookScope scope;
  // OnDestroy hooks may ask for more destroys; those go in the same frame.
  while (!state.pendingDestroys.empty()) {
    std::vector<Ref<Object>> batch;
    batch.swap(state.pendingDestroys);
    for (const auto& ref : batch) {
      if (auto* object = dynamic_cast<SceneObject*>(ref.Get())) {
        DestroyNow(*object);
      } else if (auto* component = dynamic_cast<Component*>(ref.Get())) {
        DestroyNow(*component);
      }
    }
  }
}

// [Lifetime]

std::vector<Ref<Component>> SceneRuntime::ComponentsOf(const SceneObject& object) { return RefsTo(object.components_); }

std::vector<Ref<SceneObject>> SceneRuntime::ChildrenOf(const SceneObject& object) { return RefsTo(object.children_); }

void SceneRuntime::Enable(Component& component) {
  RuntimeState& state = State();
  component.enabled_ = true;
  component.updateSlot_ = state.active.size();
  state.active.push_back(&component);
  Guarded(component, "OnEnable", [&component] { component.OnEnable(); });
}

void SceneRuntime::Disable(Component& component) {
  RuntimeState& state = State();
  component.enabled_ = false;
  // Leaves a hole rather than erasing, as a pass may be walking the list; kNoSlot is larger than
  // any list size and fails this test.
  if (component.updateSlot_ < state.active.size()) {
    state.active[component.updateSlot_] = nullptr;
    state.activeHasHoles = true;
  }
  component.updateSlot_ = Component::kNoSlot;
  // A routine never runs on an inactive component.
  RoutineScheduler::StopAllOf(component);
  Guarded(component, "OnDisable", [&component] { component.OnDisable(); });
}

void SceneRuntime::Activate(Component& component) {
  HookScope scope;
  Ref<Component> self(&component);
  if (!component.created_) {
    // Set first: an OnCreate that toggles its object comes back here through Refresh and must not
    // run OnCreate again.
    component.created_ = true;
    Guarded(component, "OnCreate", [&component] { component.OnCreate(); });
  }
  // OnCreate may have destroyed the component, switched its object off, or already had it enabled
  // by a nested Refresh; in each case there is nothing left to enable.
  if (self && !component.destroying_ && !component.enabled_ && component.owner_->activeInHierarchy_) {
    Enable(component);
  }
}

void SceneRuntime::Refresh(SceneObject& object) {
  const bool want = object.activeSelf_ && !object.building_ && !object.destroying_ &&
                    (object.parent_ == nullptr || object.parent_->activeInHierarchy_);
  // No change here means none below, since children depend only on this value and their own flags:
  // switching off a child of an inactive parent runs no hook.
  if (want == object.activeInHierarchy_) {
    return;
  }
  HookScope scope;
  // Set before the hooks, so that a component added by one of them is activated by Attach, as the
  // snapshot below will not contain it.
  object.activeInHierarchy_ = want;
  Ref<SceneObject> self(&object);
  // A hook that flips the object again runs its own Refresh, which finishes the job: stop here.
  auto superseded = [&] { return !self || object.activeInHierarchy_ != want; };
  const std::vector<Ref<Component>> snapshot = ComponentsOf(object);
  for (const auto& ref : snapshot) {
    if (superseded()) {
      return;
    }
    Component* component = ref.Get();
    if (component == nullptr || component->destroying_) {
      continue;
    }
    if (want) {
      Activate(*component);
    } else if (component->enabled_) {
      Disable(*component);
    }
  }
  for (const auto& child : ChildrenOf(object)) {
    if (superseded()) {
      return;
    }
    // A child moved elsewhere by a hook was already refreshed by SetParent.
    if (child && child->parent_ == &object) {
      Refresh(*child);
    }
  }
}

// Catches what Refresh can leave enabled: when an OnDisable hook destroys its own object, the
// active flag is already false, DestroyNow's Refresh returns at once and later components would
// miss their OnDisable.
void SceneRuntime::DisableRemaining(SceneObject& object) {
  object.activeInHierarchy_ = false;
  for (const auto& ref : ComponentsOf(object)) {
    if (Component* component = ref.Get(); component != nullptr && component->enabled_) {
      Disable(*component);
    }
  }
  for (const auto& child : ChildrenOf(object)) {
    if (child && child->parent_ == &object) {
      DisableRemaining(*child);
    }
  }
}

void SceneRuntime::RequestDestroy(Object& object) { State().pendingDestroys.emplace_back(&object); }

void SceneRuntime::CallDestroyHooks(SceneObject& object) {
  const std::vector<Ref<Component>> snapshot = ComponentsOf(object);
  for (const auto& ref : snapshot) {
    Component* component = ref.Get();
    if (component != nullptr && !component->destroying_) {
      // Marked before the hook, so a nested destroy does not run OnDestroy twice; a component
      // whose OnCreate never ran gets no OnDestroy.
      component->destroying_ = true;
      if (component->created_) {
        Guarded(*component, "OnDestroy", [component] { component->OnDestroy(); });
      }
    }
  }
  for (std::size_t i = 0; i < object.children_.size(); ++i) {
    CallDestroyHooks(*object.children_[i]);
  }
}

// Run once the destroy hooks are done: until then Refs into the subtree still work, afterwards
// they read null together although the memory is still there.
void SceneRuntime::MarkDead(SceneObject& object) {
  object.life_->alive = false;
  for (const auto& component : object.components_) {
    component->life_->alive = false;
  }
  for (const auto& child : object.children_) {
    MarkDead(*child);
  }
}

void SceneRuntime::DestroyNow(SceneObject& object) {
  if (object.destroying_ || !object.IsAlive()) {
    return;
  }
  HookScope scope;
  object.destroying_ = true;
  Refresh(object);  // OnDisable through the whole subtree
  DisableRemaining(object);
  CallDestroyHooks(object);
  MarkDead(object);
  std::unique_ptr<SceneObject> owned = object.parent_ != nullptr ? TakeOut(object.parent_->children_, &object)
                                                                 : TakeOut(object.scene_->roots_, &object);
  Bury(std::move(owned));
}

void SceneRuntime::DestroyNow(Component& component) {
  if (component.destroying_ || !component.IsAlive()) {
    return;
  }
  HookScope scope;
  component.destroying_ = true;
  if (component.enabled_) {
    Disable(component);
  }
  if (component.created_) {
    Guarded(component, "OnDestroy", [&component] { component.OnDestroy(); });
  }
  component.life_->alive = false;
  Bury(TakeOut(component.owner_->components_, &component));
}

void SceneRuntime::DestroyScene(Scene& scene) {
  HookScope scope;
  while (!scene.roots_.empty()) {
    DestroyNow(*scene.roots_.front());
  }
}

void SceneRuntime::Bury(std::unique_ptr<Object> object) {
  if (object) {
    // With no hook running, this scope is the outermost, so the object is freed on leaving the
    // block; otherwise it waits for the outer scope.
    HookScope scope;
    object->life_->alive = false;
    State().graveyard.push_back(std::move(object));
  }
}

void SceneRuntime::MoveRoot(SceneObject& object, Scene& target) {
  // Only roots move, as a child must stay in its parent's scene. Activity does not depend on the
  // scene, so no Refresh or hook is needed.
  if (object.parent_ != nullptr || object.scene_ == &target) {
    return;
  }
  std::unique_ptr<SceneObject> owned = TakeOut(object.scene_->roots_, &object);
  if (!owned) {
    return;
  }
  target.roots_.push_back(std::move(owned));
  AssignScene(object, target);
}

void SceneRuntime::AssignScene(SceneObject& object, Scene& scene) {
  object.scene_ = &scene;
  for (const auto& child : object.children_) {
    AssignScene(*child, scene);
  }
}

// [Build scopes]

void SceneRuntime::BeginBuild() { ++State().buildDepth; }

void SceneRuntime::EndBuild() {
  RuntimeState& state = State();
  // Only the outermost scope goes on; the zero test keeps the depth from going negative after
  // ResetForTests cleared it inside an open scope.
  if (state.buildDepth == 0 || --state.buildDepth > 0) {
    return;
  }
  std::vector<Ref<SceneObject>> built;
  built.swap(state.built);
  HookScope scope;
  // Every object takes its place first, so hooks find the whole build active; then hooks run
  // in creation order, which puts each parent before its children.
  std::vector<char> active(built.size(), 0);
  // Climbs until the answer is settled: an ancestor from before the build lends its state, an
  // inactive one leaves 0, and a root reached through active objects gives 1. With root A active,
  // B below it switched off and C below B, the result is A 1, B 0, C 0.
  for (std::size_t i = 0; i < built.size(); ++i) {
    for (SceneObject* up = built[i].Get(); up != nullptr; up = up->parent_) {
      if (!up->building_) {
        active[i] = up->activeInHierarchy_;
        break;
      }
      if (!up->activeSelf_ || up->destroying_) {
        break;
      }
      active[i] = up->parent_ == nullptr;
    }
  }
  // A separate pass, since the climb above takes a cleared building_ to mean that
  // activeInHierarchy_ is settled.
  for (std::size_t i = 0; i < built.size(); ++i) {
    if (built[i]) {
      built[i]->building_ = false;
      built[i]->activeInHierarchy_ = active[i] != 0;
    }
  }
  for (const auto& object : built) {
    if (!object || !object->activeInHierarchy_) {
      continue;
    }
    for (const auto& component : ComponentsOf(*object)) {
      if (component && !component->destroying_ && object && object->activeInHierarchy_) {
        Activate(*component);
      }
    }
  }
}

void SceneRuntime::NoteBuilt(const Ref<SceneObject>& object) { State().built.push_back(object); }

bool SceneRuntime::isBuilding() { return State().buildDepth > 0; }

// [Queries]

bool SceneRuntime::Visit(SceneObject& root, bool includeInactive, const std::function<bool(SceneObject&)>& visit) {
  // Skipping an inactive object skips its subtree, which cannot be active either. Objects still
  // being built count as inactive here.
  if (root.destroying_ || (!includeInactive && !root.activeInHierarchy_)) {
    return false;
  }
  if (visit(root)) {
    return true;
  }
  for (std::size_t i = 0; i < root.children_.size(); ++i) {
    if (Visit(*root.children_[i], includeInactive, visit)) {
      return true;
    }
  }
  return false;
}

bool SceneRuntime::VisitScenes(bool includeInactive, const std::function<bool(SceneObject&)>& visit) {
  auto visitScene = [&](Scene& scene) {
    for (std::size_t i = 0; i < scene.roots_.size(); ++i) {
      if (Visit(*scene.roots_[i], includeInactive, visit)) {
        return true;
      }
    }
    return false;
  };
  for (std::size_t i = 0; i < SceneManager::sceneCount(); ++i) {
    if (visitScene(*SceneManager::GetSceneAt(i))) {
      return true;
    }
  }
  return visitScene(SceneManager::PersistentScene());
}

std::size_t SceneRuntime::activeComponentCount() {
  const auto& active = State().active;
  return static_cast<std::size_t>(std::count_if(active.begin(), active.end(), [](Component* c) { return c; }));
}

void SceneRuntime::ResetForTests() {
  RuntimeState& state = State();
  state.pendingDestroys.clear();
  state.built.clear();
  state.buildDepth = 0;
  // Components leave the active list through Disable, so here it is only compacted, not cleared.
  Compact();
}

}  // namespace engine
