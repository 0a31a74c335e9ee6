#pragma once

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace engine {

class CloneMap;
class SceneObject;

// Behaviour attached to a scene object. The engine calls the hooks below; each is optional.
//   OnCreate      once, when the component first sits on an object active in the hierarchy
//   OnEnable      each time it becomes active in the hierarchy
//   OnStart       once, before its first OnUpdate
//   OnUpdate      every frame while active, before the routines
//   OnLateUpdate  every frame while active, after the routines
//   OnDisable     each time it stops being active (also before OnDestroy)
//   OnDestroy     once, when destroyed, if OnCreate ran
//   OnApplicationPause(bool)  when the application goes to the background (true) and back (false)
// Hooks may create, deactivate and destroy objects, this one included; a hook that destroys
// its own component should return right after.
class Component : public Object {
 public:
  ~Component() override;

  // Never dangles: a component lives no longer than its object.
  SceneObject& sceneObject() const { return *owner_; }
  // Active in the hierarchy, so its hooks and routines run.
  bool isActive() const { return enabled_; }

  template <class T>
  Ref<T> GetComponent() const;

  // Runs the routine's first step at once; later steps come once per frame after OnUpdate.
  // Its routines stop when the component is destroyed or its object deactivated; an inactive
  // component starts none (empty handle).
  RoutineHandle StartRoutine(Routine routine);
  // Ends the routine and its nested routines at once; from inside itself, at its next wait.
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  // Takes over what a component of the same type on another object holds, for cloning an
  // object; components with no state of their own copy nothing.
  virtual void CopyStateFrom(const Component& /*original*/) {}
  // Once every component of the copy has its state: points references into the copied
  // hierarchy at the copy's own objects.
  virtual void MapReferences(const CloneMap& /*copies*/) {}

 protected:
  Component() = default;

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}

 private:
  friend class SceneObject;
  friend class SceneRuntime;

  static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);

  SceneObject* owner_ = nullptr;
  bool created_ = false;
  bool enabled_ = false;
  bool started_ = false;
  bool destroying_ = false;
  std::size_t updateSlot_ = kNoSlot;
};

}  // namespace engine

#include "engine/scene/SceneObject.h"

namespace engine {

template <class T>
Ref<T> Component::GetComponent() const {
  return owner_->GetComponent<T>();
}

}  // namespace engine
