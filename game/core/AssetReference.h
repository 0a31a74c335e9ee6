#pragma once

#include <string>

#include "game/core/WeakReference.h"

namespace game {

// A reference to an asset inside a content bundle. This kind loads nothing; kinds that read
// from the current bundle (AssetReferenceSprite) bring their own load.
template <class T>
class AssetReference : public WeakReference<T> {
 public:
  void Load() const override {}

  template <class V>
  void Fields(V& v) {
    WeakReference<T>::Fields(v);
    v("bundleToCheck", bundleToCheck);
  }

  // Authored with the reference; it has no effect.
  std::string bundleToCheck;
};

}  // namespace game
