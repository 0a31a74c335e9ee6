#pragma once

#include <memory>

namespace engine {

template <class T>
class Ref;

// Base of everything the engine owns (scene objects and components). It carries the life flag
// that every Ref<T> to it shares, so handles read as null the moment the object is destroyed.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  bool IsAlive() const { return life_->alive; }

 protected:
  Object();

 private:
  struct Life {
    bool alive = true;
  };

  template <class T>
  friend class Ref;
  friend class SceneRuntime;

  std::shared_ptr<Life> life_;
};

}  // namespace engine
