#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"

namespace engine {

class Component;

// A node of a scene: a name, an active flag, a parent, children and components.
// The engine owns it; code keeps Ref<SceneObject>. Main thread only.
class SceneObject final : public Object {
 public:
  // A new active object under parent, or, without one, a root of the scene being built
  // (see ObjectBuildScope), else of the first loaded scene, else of the persistent scene.
  static Ref<SceneObject> Create(std::string name, const Ref<SceneObject>& parent = {});

  ~SceneObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // Its own flag, and whether it and every ancestor are active (its hooks run only then).
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Ref<SceneObject> parent() const { return Ref<SceneObject>(parent_); }
  // A null parent makes it a root of its scene. Refuses (false) to move below itself.
  bool SetParent(const Ref<SceneObject>& parent);
  std::size_t childCount() const { return children_.size(); }
  Ref<SceneObject> GetChild(std::size_t index) const;
  // Place among its siblings (the parent's children, or its scene's roots); UI drawing and
  // hit tests follow this order.
  std::size_t siblingIndex() const;
  // Moves it among its siblings; an index past the end makes it last.
  void SetSiblingIndex(std::size_t index);
  Scene& scene() const { return *scene_; }

  template <class T, class... Args>
  Ref<T> AddComponent(Args&&... args);
  template <class T>
  Ref<T> GetComponent() const;
  // This object first, then its children depth-first.
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const;
  std::size_t componentCount() const { return components_.size(); }
  Ref<Component> GetComponentAt(std::size_t index) const;

 private:
  friend class SceneRuntime;
  friend class SceneManager;

  SceneObject(std::string name, Scene* scene);
  void Attach(std::unique_ptr<Component> component);
  Component* FindComponentInChildren(bool includeInactive, bool (*matches)(const Component&)) const;

  std::string name_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool building_ = false;    // created inside an ObjectBuildScope that has not ended yet
  bool destroying_ = false;  // being torn down: never reactivated, never found
  SceneObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "engine/scene/Component.h"

namespace engine {

template <class T, class... Args>
Ref<T> SceneObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component type");
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  // The handle is taken first: OnCreate may destroy the component before Attach returns.
  Ref<T> handle(component.get());
  Attach(std::move(component));
  return handle;
}

template <class T>
Ref<T> SceneObject::GetComponent() const {
  for (const auto& component : components_) {
    if (!component->destroying_) {
      if (auto* match = dynamic_cast<T*>(component.get())) {
        return Ref<T>(match);
      }
    }
  }
  return {};
}

template <class T>
Ref<T> SceneObject::GetComponentInChildren(bool includeInactive) const {
  Component* found = FindComponentInChildren(
      includeInactive, [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; });
  return Ref<T>(dynamic_cast<T*>(found));
}

}  // namespace engine
