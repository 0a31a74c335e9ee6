#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One object read out of an asset file, the main asset or one of its sub-assets (a sprite of
// a sprite sheet), typed by the loader that made it.
struct LoadedAsset {
  std::string name;
  std::shared_ptr<const void> object;

  // Picks out of what a loader of T read (none or empty when nothing was read).
  template <class T>
  static std::shared_ptr<const T> First(const std::vector<LoadedAsset>* assets) {
    return assets == nullptr || assets->empty() ? nullptr : std::static_pointer_cast<const T>(assets->front().object);
  }
  template <class T>
  static std::shared_ptr<const T> Named(const std::vector<LoadedAsset>* assets, std::string_view name) {
    if (assets != nullptr) {
      for (const auto& asset : *assets) {
        if (asset.name == name) {
          return std::static_pointer_cast<const T>(asset.object);
        }
      }
    }
    return nullptr;
  }
  template <class T>
  static std::vector<std::shared_ptr<const T>> All(const std::vector<LoadedAsset>* assets) {
    std::vector<std::shared_ptr<const T>> all;
    if (assets != nullptr) {
      for (const auto& asset : *assets) {
        all.push_back(std::static_pointer_cast<const T>(asset.object));
      }
    }
    return all;
  }
};

}  // namespace engine
