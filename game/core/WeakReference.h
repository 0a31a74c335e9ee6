#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/resources/AssetHandle.h"
#include "engine/routine/Routine.h"

namespace game {

// A lazy reference to an asset of type T, held by settings assets and views: it names the
// asset and loads it at its first use. The cache counts as empty once the asset is destroyed
// (its bundle was unloaded), so the next use loads it again from where the family looks.
// The families say where that is (ResourcesReference, AssetReference). Main thread.
template <class T>
class WeakReference {
 public:
  virtual ~WeakReference() = default;

  // The asset, loaded when none is cached; none when the load finds nothing (the next use
  // tries again).
  std::shared_ptr<const T> asset() const {
    if (auto cached = _cachedAsset.lock()) {
      return cached;
    }
    Load();
    return _cachedAsset.lock();
  }
  const std::string& path() const { return _path; }
  std::type_index assetType() const { return typeid(T); }
  bool IsAssetLoaded() const { return !_cachedAsset.expired(); }
  bool IsAssetPathAssigned() const { return !_path.empty(); }

  // Fills the cache from the family's source.
  virtual void Load() const = 0;
  // Load as a routine that hands the reference to onLoaded when it is done.
  virtual engine::Routine LoadAsyncRoutine(engine::RoutineFunction<void(const WeakReference&)> onLoaded) const {
    _isLoading = true;
    Load();
    _isLoading = false;
    if (onLoaded) {
      onLoaded(*this);
    }
    co_return;
  }
  // Drops the cache.
  virtual void Unload() const { _cachedAsset.reset(); }

  template <class V>
  void Fields(V& v) {
    v("_guid", _guid);
    v("_path", _path);
  }

  // The asset's id, set when the reference is authored.
  std::string _guid;
  // A resource path, or the asset's name inside a content bundle.
  std::string _path;

 protected:
  // A cache inside read-only settings assets, hence mutable.
  mutable engine::AssetHandle<T> _cachedAsset;
  mutable bool _isLoading = false;
};

}  // namespace game
