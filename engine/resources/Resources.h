#pragma once

#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/resources/AssetLoaders.h"

namespace engine {

// Built-in assets below AssetPaths::ResourcesFolder(), named by their resource path without
// file ending ("GameData/Config/AppConfig/Android_AppConfig"); the loader of the asked type
// says which endings to try. An asset is read once and kept for the process (it is read
// again when the assets root changes). A missing or unreadable asset gives none and one log
// line naming it, and is not looked for again until the root changes. Main thread.
class Resources {
 public:
  template <class T>
  static std::shared_ptr<const T> Load(std::string_view path) {
    return LoadedAsset::First<T>(LoadAssets(path, typeid(T), AssetLoaders::For<T>()));
  }

  // The asset and its sub-assets of type T (the sprites of a sprite sheet); empty when none.
  template <class T>
  static std::vector<std::shared_ptr<const T>> LoadAll(std::string_view path) {
    return LoadedAsset::All<T>(LoadAssets(path, typeid(T), AssetLoaders::For<T>()));
  }

  // The first of the asset and its sub-assets of type T with that name, or none.
  template <class T>
  static std::shared_ptr<const T> LoadSubAsset(std::string_view path, std::string_view subAssetName) {
    return LoadedAsset::Named<T>(LoadAssets(path, typeid(T), AssetLoaders::For<T>()), subAssetName);
  }

 private:
  static const std::vector<LoadedAsset>* LoadAssets(std::string_view path, std::type_index type,
                                                    const AssetLoaders::Loader* loader);
};

}  // namespace engine
