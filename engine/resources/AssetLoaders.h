#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/json/Record.h"
#include "engine/resources/AssetFile.h"
#include "engine/resources/LoadedAsset.h"
#include "engine/resources/SettingsAsset.h"

namespace engine {

// The one registry of asset loaders, by asset type. A module that owns an asset type
// (textures, sprites, audio clips, view templates) registers its loader once at start-up;
// settings records need no registration (see SettingsAsset.h), and TextAsset is built in.
// Main thread.
class AssetLoaders {
 public:
  // Reads every object of the loader's type out of a file, main asset first; empty when the
  // file cannot be read as that type (the loader sets `error`).
  using Read = std::function<std::vector<LoadedAsset>(const AssetFile& file, std::string& error)>;

  struct Loader {
    std::string typeName;
    // The file endings tried, in order, for a built-in resource path given without one.
    std::vector<std::string> extensions;
    Read read;
  };

  // A loader of a main asset only, named after the file.
  template <class T>
  static void Register(std::vector<std::string> extensions,
                       std::function<std::shared_ptr<const T>(const AssetFile& file, std::string& error)> read) {
    RegisterRead(typeid(T), std::move(extensions), [read = std::move(read)](const AssetFile& file, std::string& error) {
      std::vector<LoadedAsset> assets;
      if (auto asset = read(file, error)) {
        assets.push_back({file.path.stem().string(), std::move(asset)});
      }
      return assets;
    });
  }

  // A loader of an asset with sub-assets; each LoadedAsset must hold a T.
  template <class T>
  static void RegisterWithSubAssets(std::vector<std::string> extensions, Read read) {
    RegisterRead(typeid(T), std::move(extensions), std::move(read));
  }

  // The loader of T, or none (with a log line) when T has none.
  template <class T>
  static const Loader* For() {
    if (const Loader* loader = Find(typeid(T))) {
      return loader;
    }
    if constexpr (json::Record<T>) {
      RegisterWithSubAssets<T>({".json"}, [](const AssetFile& file, std::string& error) {
        std::vector<LoadedAsset> assets;
        if (const auto text = ReadText(file, error)) {
          std::string warning;
          if (auto asset = SettingsAsset<T>::FromText(*text, error, warning)) {
            assets.push_back({file.path.stem().string(), std::move(asset)});
          }
          WarnAbout(file, warning);
        }
        return assets;
      });
      return Find(typeid(T));
    }
    return Missing(typeid(T));
  }

  // The text of a loader's file; none with `error` set when it cannot be read.
  static std::optional<std::string> ReadText(const AssetFile& file, std::string& error);

 private:
  static void RegisterRead(std::type_index type, std::vector<std::string> extensions, Read read);
  static const Loader* Find(std::type_index type);
  static const Loader* Missing(std::type_index type);
  static void WarnAbout(const AssetFile& file, const std::string& warning);
};

}  // namespace engine
