#pragma once

#include <unordered_map>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace engine {

// Pairs the objects and components of a hierarchy with those of its copy, so a copy's
// references into the copied hierarchy can point at the copy's own objects.
class CloneMap {
 public:
  void Add(const Object& original, Object& copy) { copies_[&original] = &copy; }

  // The copy's counterpart of what the reference points at; the reference itself when that
  // lies outside the copied hierarchy (or is none).
  template <class T>
  Ref<T> Map(const Ref<T>& reference) const {
    const T* original = reference.Get();
    const auto it = original ? copies_.find(static_cast<const Object*>(original)) : copies_.end();
    return it == copies_.end() ? reference : Ref<T>(dynamic_cast<T*>(it->second));
  }

 private:
  std::unordered_map<const Object*, Object*> copies_;
};

}  // namespace engine
