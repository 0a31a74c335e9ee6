#pragma once

#include <memory>

namespace engine {

// A weak handle to an asset. An asset read from a content bundle counts as destroyed once
// the bundle is unloaded, even while someone still holds the object (it stays valid for
// them, but every handle reads as none), so lazy references read the new town's asset
// after a town switch. Used like std::weak_ptr.
template <class T>
class AssetHandle {
 public:
  AssetHandle() = default;
  // An asset that lives as long as it is held (built-in resources are kept for the process).
  AssetHandle(const std::shared_ptr<const T>& asset) : asset_(asset) {}  // NOLINT: converts like weak_ptr
  // An asset that also ends with its owner's lifetime token.
  AssetHandle(const std::shared_ptr<const T>& asset, const std::shared_ptr<const void>& owner)
      : asset_(asset), owner_(owner), owned_(asset != nullptr) {}

  std::shared_ptr<const T> lock() const { return owned_ && owner_.expired() ? nullptr : asset_.lock(); }
  bool expired() const { return (owned_ && owner_.expired()) || asset_.expired(); }
  void reset() { *this = AssetHandle(); }

 private:
  std::weak_ptr<const T> asset_;
  std::weak_ptr<const void> owner_;
  bool owned_ = false;
};

}  // namespace engine
