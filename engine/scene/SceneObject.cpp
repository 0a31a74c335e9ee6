/*
 * Builds and rearranges the object tree. Ownership sits in one list per object, either its
 * parent's children or its scene's roots, and a move changes that list together with the parent
 * and scene pointers. Changes that can alter activity end in SceneRuntime::Refresh, or Activate
 * for a new component, which runs the hooks; these come last because a hook may change the tree
 * again or destroy the object.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRuntime.h"

namespace engine {

SceneObject::SceneObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {}

SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<SceneObject>& parent) {
  SceneObject* parentObject = parent.Get();
  Scene& scene = parentObject != nullptr ? *parentObject->scene_ : SceneManager::SceneForNewObjects();
  std::unique_ptr<SceneObject> object(new SceneObject(std::move(name), &scene));
  Ref<SceneObject> handle(object.get());
  // The building flag must be set before the Refresh below, which then leaves the object inactive
  // until the outermost build scope ends.
  if (SceneRuntime::isBuilding()) {
    object->building_ = true;
    SceneRuntime::NoteBuilt(handle);
  }
  if (parentObject != nullptr) {
    object->parent_ = parentObject;
    parentObject->children_.push_back(std::move(object));
  } else {
    scene.roots_.push_back(std::move(object));
  }
  SceneRuntime::Refresh(*handle);
  return handle;
}

void SceneObject::SetActive(bool active) {
  activeSelf_ = active;
  SceneRuntime::Refresh(*this);
}

bool SceneObject::SetParent(const Ref<SceneObject>& parent) {
  SceneObject* target = parent.Get();
  // A handle to a destroyed parent reads null and so asks for a root. Staying in place counts as
  // success, even during teardown.
  if (target == parent_ || destroying_) {
    return target == parent_;
  }
  // Climbs from the new parent: with A above B above C, moving A below C meets C, B, then A, and
  // is refused.
  for (SceneObject* up = target; up != nullptr; up = up->parent_) {
    if (up == this) {
      Log::Warning(Format("[SceneObject] \"{0}\" cannot move below itself", name_));
      return false;
    }
  }
  if (target != nullptr && target->destroying_) {
    return false;
  }
  std::vector<std::unique_ptr<SceneObject>>& from = parent_ != nullptr ? parent_->children_ : scene_->roots_;
  std::unique_ptr<SceneObject> owned;
  for (auto it = from.begin(); it != from.end(); ++it) {
    if (it->get() == this) {
      owned = std::move(*it);
      from.erase(it);
      break;
    }
  }
  parent_ = target;
  if (target != nullptr) {
    SceneRuntime::AssignScene(*this, *target->scene_);
    target->children_.push_back(std::move(owned));
  } else {
    scene_->roots_.push_back(std::move(owned));
  }
  SceneRuntime::Refresh(*this);
  return true;
}

Ref<SceneObject> SceneObject::GetChild(std::size_t index) const {
  return index < children_.size() ? Ref<SceneObject>(children_[index].get()) : Ref<SceneObject>();
}

std::size_t SceneObject::siblingIndex() const {
  const auto& siblings = parent_ != nullptr ? parent_->children_ : scene_->roots_;
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) {
      return i;
    }
  }
  return 0;
}

void SceneObject::SetSiblingIndex(std::size_t index) {
  auto& siblings = parent_ != nullptr ? parent_->children_ : scene_->roots_;
  const std::size_t from = siblingIndex();
  // siblingIndex answers 0 also when the object is not in the list, so the slot is checked before
  // it is moved.
  if (siblings.empty() || siblings[from].get() != this) {
    return;
  }
  // The index counts places after the removal: in A B C D, moving A to 2 gives B C A D, and 9 is
  // cut to 3, giving B C D A.
  index = std::min(index, siblings.size() - 1);
  std::unique_ptr<SceneObject> owned = std::move(siblings[from]);
  siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
}

Ref<Component> SceneObject::GetComponentAt(std::size_t index) const {
  return index < components_.size() ? Ref<Component>(components_[index].get()) : Ref<Component>();
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->owner_ = this;
  components_.push_back(std::move(component));
  // On an inactive object the component gets no hook yet; a later Refresh or the end of the build
  // activates it.
  if (activeInHierarchy_) {
    SceneRuntime::Activate(*raw);
  }
}

Component* SceneObject::FindComponentInChildren(bool includeInactive, bool (*matches)(const Component&)) const {
  Component* found = nullptr;
  // Visit tests this object too, so an inactive one yields null unless includeInactive is set; the
  // first match ends the walk.
  SceneRuntime::Visit(const_cast<SceneObject&>(*this), includeInactive, [&](SceneObject& object) {
    for (const auto& component : object.components_) {
      if (!component->destroying_ && matches(*component)) {
        found = component.get();
        return true;
      }
    }
    return false;
  });
  return found;
}

}  // namespace engine
