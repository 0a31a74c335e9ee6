#pragma once

#include "engine/resources/Resources.h"
#include "game/core/WeakReference.h"

namespace game {

// A reference to the built-in resource at the path, read with T's asset loader.
template <class T>
class ResourcesReference : public WeakReference<T> {
 public:
  void Load() const override {
    if (!this->_path.empty()) {
      this->_cachedAsset = engine::Resources::Load<T>(this->_path);
    }
  }
};

}  // namespace game
