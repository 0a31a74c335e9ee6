#pragma once

#include <concepts>
#include <memory>
#include <type_traits>

#include "engine/scene/Object.h"

namespace engine {

// A weak handle to an engine-owned object. It never keeps the object alive and reads as null
// once the object is destroyed, so code never calls into something the engine freed.
// Main thread only.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : object_(object) {
    if (object_ != nullptr) {
      life_ = static_cast<const Object*>(object_)->life_;
    }
  }
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : object_(other.object_), life_(other.life_) {}

  T* Get() const { return life_ && life_->alive ? object_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }

  // Destroyed objects count as none: two handles to destroyed objects compare equal to null.
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return static_cast<const Object*>(Get()) == static_cast<const Object*>(other.Get());
  }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  bool operator==(const T* other) const { return Get() == other; }

  // Downcast; null when the object is not a U.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(Get()));
  }

 private:
  template <class U>
  friend class Ref;

  T* object_ = nullptr;
  std::shared_ptr<Object::Life> life_;
};

}  // namespace engine
