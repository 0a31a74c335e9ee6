#pragma once

#include <string>
#include <typeinfo>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectLifetime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneQueries.h"
#include "game/core/SingletonRegistry.h"

namespace game {

// "game::TimerService" -> "TimerService": the name of the object a MonoSingleton makes.
std::string SimpleTypeName(const std::type_info& type);

// The base of the scene components that exist once:
//   class TimerService : public MonoSingleton<TimerService> { ... };
// Instance returns the held component while its object exists; otherwise the first T in the
// loaded scenes; otherwise a new T on the object named after the type (made when there is
// none), which is then kept across scene loads. A destroyed instance counts as none.
// Main thread only.
template <class T>
class MonoSingleton : public engine::Component {
 public:
  static T& Instance() {
    if (T* held = instance_.Get()) {
      return *held;
    }
    instance_ = engine::FindInScenes<T>();
    if (!instance_) {
      const std::string name = SimpleTypeName(typeid(T));
      engine::Ref<engine::SceneObject> host = engine::FindObjectByName(name);
      if (!host) {
        host = engine::SceneObject::Create(name);
      }
      engine::Ref<T> created = host->template AddComponent<T>();
      engine::KeepAcrossSceneLoads(host);
      // OnCreate may already have asked for the instance and found this one.
      instance_ = created;
    }
    SingletonRegistry::Add(&ResetForTests);
    return *instance_;
  }

 private:
  static void ResetForTests() { instance_ = {}; }

  static inline engine::Ref<T> instance_;
};

}  // namespace game
